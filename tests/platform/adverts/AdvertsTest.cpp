/*
 * Shows an advert card while time is stopped and checks the order of the results.
 */
#include <gtest/gtest.h>

#include "platform/adverts/AdvertCard.h"
#include "platform/adverts/Adverts.h"
#include "support/Sandbox.h"

namespace {

TEST(Adverts, TheCardReportsOneResultForEachShowingAlsoWhileTimeIsStopped) {
  Sandbox box;
  Sandbox::AddFile("UI/AdvertCard", "{UiImage: {}, AdvertCard: {Seconds: 1, Progress: .}}");
  box.Run();
  Time::SetScale(0);
  std::vector<AdvertResult> results;
  const auto show = [&] { Adverts::Show("rewardedVideo", [&](AdvertResult result) { results.push_back(result); }); };

  show();
  EXPECT_FALSE(Adverts::IsReady("rewardedVideo"));
  // Comes while the first card is still up, so it fails at once and its result is the first.
  show();
  box.Run(90);
  show();
  Scene::FindByName("AdvertCard")->Get<AdvertCard>()->Skip();
  box.Run(90);
  EXPECT_EQ(results, (std::vector{AdvertResult::Failed, AdvertResult::Finished, AdvertResult::Skipped}));
}

}  // namespace
