#include <gtest/gtest.h>

#include "core/FrameRateChecker.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "support/InRun.h"
#include "support/Sandbox.h"
#include "ui/FillButton.h"
#include "ui/MainUI.h"

namespace {

struct Receiver : Component {
  std::vector<int> Received;

  static void Describe(Schema<Receiver>& schema) {
    schema.Method("Receive", [](Receiver& self, int value) { self.Received.push_back(value); });
  }
};

constexpr const char* kTwoButtons = R"(
Canvas: {Order: 99}
Receiver: {}
children:
  Key1..2:
    UiRect: {Anchor: [0.$i, 0.5], Size: 60}
    UiButton: {Down: PushDown, Up: PushUp}
    FillButton: {SendTarget: .., SendMessage: Receive, SendInt: $i}
    children: {ActiveFill: {UiImage: {}}}
)";

TEST(FillButton, FiresOnceAndThenNoneDoesUntilTheGateOpens) {
  TestGame game;
  ComponentRegistry::Current().Add<Receiver>();
  Sandbox::AddFile("Keys", kTwoButtons);
  const std::vector<int>& received = Scene::Spawn(Resources::Load<Template>("Keys"))->Require<Receiver>()->Received;
  Time::SetScale(0);
  ConfigHolder::Instance->FillButtonSubmitTime = 2;

  // The second finger is lifted while the gate is closed, and must not count as held once it opens.
  game.Press(game.MiddleOf("Keys/Key1"));
  game.RunSeconds(1);
  game.Press(game.MiddleOf("Keys/Key2"), 1);
  game.RunSeconds(3);
  game.Release(0);
  game.Release(1);
  game.Hold("Keys/Key2", 3);
  FillButton::PushEnabled = true;
  game.RunSeconds(3);
  EXPECT_EQ(received, std::vector{1});

  FillButton& second = *game.At("Keys/Key2")->Require<FillButton>();
  second.SubmitTimeFixed = true;
  second.isEnabled = false;
  game.Hold("Keys/Key2");
  EXPECT_EQ(received, std::vector{1});
  second.isEnabled = true;
  game.Hold("Keys/Key2");
  EXPECT_EQ(received, (std::vector{1, 2}));
}

TEST(InRunCanvas, AGemShowsOnlyWhileExactlyOneIsHeld) {
  TestGame game;
  MainManager::Instance->YellowGem = 2;
  MainManager::Instance->RedGem = 1;
  MainUI::Instance->SphereIconReload();
  for (const auto& [gem, alpha] : {std::pair{"Yellow", 0}, {"Blue", 0}, {"Red", 1}, {"Green", 0}}) {
    EXPECT_EQ(game.At(Concat("MainUI/Icons/Gems/", gem))->Require<UiImage>()->Color.A, alpha) << gem;
  }
}

TEST(InRunCanvas, EachClockShowsItsMarkOnlyWhileItHasATime) {
  TestGame game;
  const auto marked = [&](std::string_view clock) {
    return game.At(Concat("MainUI/Texts/", clock, "/Mark"))->IsActive();
  };
  game.PassTitle();
  EXPECT_FALSE(marked("GameTime") || marked("BossTime"));

  InRun::EnterQuietFloor(game);
  game.RunSeconds(0.5f);
  EXPECT_TRUE(marked("GameTime"));
  EXPECT_FALSE(marked("BossTime"));
  FrameRateChecker::Instance->BossBattleTime = 12;
  game.Run();
  EXPECT_TRUE(marked("BossTime"));
}

TEST(InRunCanvas, TheBannerGoesByItselfAndASecondBuildKeepsTheLoadingIcon) {
  TestGame game;
  MainUI& ui = *MainUI::Instance;
  const Ref<Object> icon = game.At("MainUI/LoadingIcon");
  ui.AUI_AllDestroy_Pop();
  ui.LoadingIconSet(true);
  ui.LoadingIconSet(false);
  game.RunSeconds(1);
  ui.LoadingIconSet(true);
  game.RunSeconds(3);
  EXPECT_TRUE(icon->IsActive());
  EXPECT_FALSE(game.At("MainUI/ActionUIs/AllDestroy")->IsActive());

  ui.LoadingIconSet(false);
  game.RunSeconds(2.2f);
  EXPECT_FALSE(icon->IsActive());
}

}  // namespace
