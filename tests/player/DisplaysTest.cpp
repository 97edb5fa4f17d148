#include <set>

#include "core/DamagePop.h"
#include "core/DamageUI.h"
#include "core/ZoomCamera2D.h"
#include "platform/animation/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/widgets/UiImage.h"
#include "player/ArcheryRange.h"
#include "player/PlayerBlur.h"
#include "ui/MainUI.h"

namespace {

using Displays = ArcheryRange;

Color Slot(std::string_view row, int number) {
  return MainUI::Instance->Require<UiImage>(Concat(row, "/", number))->Color;
}

TEST_F(Displays, TheHudShowsLivesArrowsAndTheCharge) {
  Player.Damage();
  ChargeTo(2);
  Player.i_ArrowStock = 7;
  Player.ArrowIconReload();
  for (const auto& [number, alpha] : {std::pair{7, 1.0f}, {8, 0.2f}, {9, 0.0f}}) {
    EXPECT_EQ(Slot("LifeUI", number).A, alpha) << number;
  }
  constexpr Color kGrey{0.2f, 0.2f, 0.2f, 1};
  for (const auto& [number, color] :
       {std::pair{2, kChargedColor}, {3, kWhite}, {7, kWhite}, {8, kGrey}, {10, kGrey}, {11, kClearBlack}}) {
    EXPECT_EQ(Slot("ArrowUI", number), color) << number;
  }
}

TEST_F(Displays, TheyBearCountsOfZeroAndBeyondTheirSlots) {
  Player.i_ChargeMaxLv = 0;
  Lift();
  Game.Hold(TestGame::Field(), 1.5f);
  EXPECT_EQ(Arrows().size(), 1u);

  Player.i_ChargeMaxLv = 15;
  Player.i_ArrowStockMax = Player.PlayerLife = Player.PlayerMaxLife = 50;
  Player.LifeIconReload();
  Player.ArrowReloadAll();
  ChargeTo(15);
  EXPECT_EQ(Slot("ArrowUI", 40), kWhite);
  EXPECT_EQ(Player.Require<SpriteRenderer>("PlayerUI/ChargeRing/RingIconRoot10/RingIcon0")->Tint, kChargedColor);
}

TEST_F(Displays, TheRingsPointerSweepsFromMarkToMark) {
  Player.i_ChargeMaxLv = 7;
  ChargeTo(2);
  Game.RunSeconds(0.5f);
  EXPECT_EQ(Player.Require("PlayerUI/ChargeRing/RingIconRoot6")->Angle(), -306);
  EXPECT_EQ(Player.Require("PlayerUI/ChargeRing/RingIconRoot7")->Angle(), 0);
  EXPECT_NEAR(Player.Require("PlayerUI/ChargeRing/RingIconRoot0")->Angle(), -102 - 180.0f / 7, 0.1f);
}

TEST_F(Displays, TheSpawnRingsCloseDuringAPauseButLeaveOnlyInPlay) {
  const Ref<Object> ring = Player.Require("PlayerUI/PlayerMaker/Ring1");
  Player.PlayerMakerPOP();
  Time::SetScale(0);
  Game.RunSeconds(6);
  EXPECT_EQ(ring->Scale().X, 0.3f);
  EXPECT_TRUE(ring->IsActive());
  Time::SetScale(1);
  Game.RunSeconds(5);
  EXPECT_FALSE(ring->IsActive());
}

TEST_F(Displays, AfterImagesAreRedOnlyInAFallAndAreUsedAgain) {
  const auto reds = [] {
    const auto images = TestGame::ActiveUnder<PlayerBlur>(*ObjectPool::instance);
    return std::count_if(images.begin(), images.end(), [](const auto& image) { return image->BaseColor.R == 1; });
  };
  Game.RunSeconds(2);
  EXPECT_EQ(reds(), 0);
  const int pooled = ObjectPool::instance->Self().ChildCount();
  Game.RunSeconds(5);
  EXPECT_EQ(ObjectPool::instance->Self().ChildCount(), pooled);
  Lift();
  Game.RunSeconds(0.5f);
  EXPECT_EQ(reds(), 10);
}

TEST_F(Displays, TheBlinkHidesHerBodyAndBowButNeverHerOutline) {
  const Ref<SpriteRenderer> ghost = Player.Require<SpriteRenderer>("PlayerEffect/Ghost");
  Player.InbinsibleTimeCount = 0.5f;
  int hidden = 0;
  for (int frame = 0; frame < 12; ++frame) {
    // Her animation moves on after her own step, so the outline shows the picture that she had at its start.
    const Asset<Sprite> before = Player.Ren->Picture;
    Game.Run();
    const bool shown = Player.Ren->Tint.A > 0;
    EXPECT_EQ(Player.BowRen->Tint.A > 0, shown) << frame;
    EXPECT_NE(ghost->IsEnabled(), shown) << frame;
    if (!shown) {
      ++hidden;
      EXPECT_EQ(ghost->Picture, before) << frame;
      EXPECT_GT(ghost->Tint.A, 0.5f) << frame;
    }
  }
  EXPECT_EQ(hidden, 6);
  Game.RunSeconds(0.5f);
  EXPECT_EQ(Player.Ren->Tint, kWhite);
  EXPECT_FALSE(ghost->IsEnabled());
}

TEST_F(Displays, HerRimAndHeartStayOverEverythingThatFliesFrameForFrame) {
  const Ref<SpriteRenderer> rim = Player.Require<SpriteRenderer>("PlayerEffect/Rim");
  const Ref<SpriteRenderer> heart = Player.Require<SpriteRenderer>("PlayerEffect/Heart");
  for (const char* below : {"EnemyShot", "Marker", "Darkness"}) {
    EXPECT_GT(rim->SortingLayer.Index, SortingLayer::Named(below).Index) << below;
    EXPECT_EQ(heart->SortingLayer, rim->SortingLayer);
  }
  EXPECT_EQ(heart->Self().Position(), Player.Require("HitBox")->Position());

  // Standing, dashing each way, falling, aiming, blinking after a hit: the rim is always the one of her picture.
  Player.InbinsibleTimeCount = 1;
  std::set<std::string> poses;
  const auto follow = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Game.Run();
      ASSERT_TRUE(rim->IsEnabled() && rim->Tint.A == 1 && heart->IsEnabled());
      ASSERT_EQ(rim->Picture,
                Resources::Load<Sprite>(Concat("Sprite/Character/ArcherRim/", Player.Ren->Picture->Name)));
      ASSERT_EQ(rim->FlipX, Player.Ren->FlipX);
      poses.insert(std::string(Player.Require<Animator>()->State()) + (rim->FlipX ? " flipped" : ""));
    }
  };
  follow(20);
  Game.Drag(TestGame::Field(), TestGame::Field() + Vec2{90, -120});
  follow(40);
  Game.Drag(TestGame::Field(), TestGame::Field() + Vec2{-90, -120});
  follow(40);
  Game.Press(TestGame::Field());
  follow(20);
  EXPECT_GE(poses.size(), 4u);
}

TEST_F(Displays, HerLostLifeRisesBesideHerOnTheSideOfTheMiddle) {
  for (const float side : {-1.0f, 1.0f}) {
    Player.InbinsibleTimeCount = 0;
    Player.Self().SetPosition(ZoomCamera2D::Instance->Position() + Vec2{side, 0});
    Player.Damage();
    const auto numbers = TestGame::ActiveUnder<DamagePop>(*DamageUI::Instance);
    ASSERT_FALSE(numbers.empty());
    const float aside = numbers.back()->Position().X - Player.Position().X;
    EXPECT_LT(aside * side, -0.2f) << side;
    Game.RunSeconds(2);
  }
}

TEST_F(Displays, AConnectingLineFollowsItsTargetAndGoesWithIt) {
  Sandbox::AddFile("Tether", R"(
LineRenderer: {}
LineConnector: {TargetObj: End, BeforeMargin: [0, 1], TargetMargin: [1, 0]}
children: {End: {}})");
  const Ref<Object> tether = Scene::Spawn(Resources::Load<Template>("Tether"));
  tether->Require("End")->SetPosition({2, 2});
  Game.Run();
  EXPECT_EQ(tether->Require<LineRenderer>()->Points, (std::vector<Vec2>{{0, 1}, {3, 2}}));
  tether->DestroyChildren();
  Game.Run(2);
  EXPECT_FALSE(tether->Require<LineRenderer>()->IsEnabled());
}

}  // namespace
