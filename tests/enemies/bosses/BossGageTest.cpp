/*
 * Pops up the boss gauge and follows its stock icons for 240 frames, holding each active one
 * between its place below the gauge and the gauge's top, and then expects them exactly at rest.
 */
#include <gtest/gtest.h>

#include "enemies/bosses/BossGage.h"
#include "platform/widgets/UiRect.h"
#include "support/TestGame.h"

namespace {

TEST(BossGage, EachStockIconFallsFromTheGaugeIntoItsPlaceBelowIt) {
  TestGame game;
  game.PassTitle();
  BossGage::Instance->UI_Pop(4, false);
  const Ref<Object> root = TestGame::At("BossGage/BossLifeGageRoot");
  const float top = root->Require<UiRect>()->Size.Y;
  const auto& stocks = root->Require("StockRoot")->Children();
  std::vector<float> rests;
  // The heights right after UI_Pop, before a frame has run, serve as the resting places.
  for (Object* stock : stocks) rests.push_back(stock->Require<UiRect>()->Position.Y);

  for (int frame = 0; frame < 240; ++frame) {
    game.Run();
    for (size_t i = 0; i < stocks.size(); ++i) {
      if (!stocks[i]->IsActive()) continue;
      // The icons end 10 high, so a resting icon's lower edge lies 5 below its centre; 0.01 is
      // slack.
      const UiRect& icon = *stocks[i]->Require<UiRect>();
      // From the icon's place below the gauge up to the gauge's top, and no further either way.
      EXPECT_GE(icon.Position.Y - icon.Size.Y / 2, rests[i] - 5.01f) << frame << ", " << i;
      EXPECT_LE(icon.Position.Y + icon.Size.Y / 2, top + 0.01f) << frame << ", " << i;
    }
  }
  EXPECT_FALSE(BossGage::Instance->isAnimationUI);
  for (size_t i = 0; i < stocks.size(); ++i) {
    const UiRect& icon = *stocks[i]->Require<UiRect>();
    EXPECT_EQ(icon.Position.Y, rests[i]);
    EXPECT_EQ(icon.Size, Vec2(10, 10));
    EXPECT_EQ(stocks[i]->LocalAngle(), 45);
  }
}

}  // namespace
