#include <set>

#include "core/DamagePop.h"
#include "core/DamageUI.h"
#include "core/ZoomCamera2D.h"
#include "platform/animation/Animator.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/widgets/UiImage.h"
#include "player/ArcheryRange.h"
#include "player/DropGold_Energy.h"
#include "player/PlayerBlur.h"
#include "support/Story.h"
#include "ui/MainUI.h"

namespace {

using Displays = ArcheryRange;

Color Slot(std::string_view row, int number) {
  return MainUI::Instance->Require<UiImage>(Concat(row, "/", number))->Color;
}

/// What the screen shows at a point of the world.
Pixel Seen(const Screenshot& shot, Vec2 point) {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 fraction = camera->DrawnView().FractionOf(point);
  const Vec2 pixel = camera->PixelViewport().At(fraction);
  return shot.At(static_cast<int>(pixel.X), shot.Height - 1 - static_cast<int>(pixel.Y));
}

/// The hue of a pixel in degrees, from 0 to 360, and how far it is from grey, from 0 to 1.
std::pair<float, float> HueOf(Pixel pixel) {
  const float r = pixel.R / 255.0f;
  const float g = pixel.G / 255.0f;
  const float b = pixel.B / 255.0f;
  const float most = std::max({r, g, b});
  const float span = most - std::min({r, g, b});
  if (span <= 0) return {0, 0};
  float hue = most == r ? (g - b) / span : most == g ? 2 + (b - r) / span : 4 + (r - g) / span;
  hue = std::fmod(hue * 60 + 360, 360);
  return {hue, span / most};
}

float HueApart(float a, float b) {
  const float apart = std::abs(a - b);
  return std::min(apart, 360 - apart);
}

/// What the screen shows at points spread evenly within a distance of a point of the world, always the same points.
std::vector<Pixel> SeenWithin(const Screenshot& shot, Vec2 centre, float reach) {
  std::vector<Pixel> seen;
  for (float x = -reach; x <= reach; x += reach / 4) {
    for (float y = -reach; y <= reach; y += reach / 4) {
      if (x * x + y * y <= reach * reach) seen.push_back(Seen(shot, centre + Vec2{x, y}));
    }
  }
  return seen;
}

/// A picture of harm, and the point of it, in fractions of its size from its middle, where its colour is.
struct Harm {
  const char* Name;
  Vec2 Body;
};

constexpr std::array<Harm, 4> kHarm{
    {{"Circle_0", {0.18f, 0}}, {"Square_0", {0.15f, 0}}, {"Delta_0", {0, -0.13f}}, {"LaserBeam", {0, 0.3f}}}};

/// Draws harm where bullets fly, at a place and a scale, and tells where its colour is.
Vec2 LayOut(const Harm& harm, Vec2 place, Vec2 scale) {
  const Ref<Object> bullet = Scene::Root().AddChild(harm.Name);
  bullet->SetPosition(place);
  bullet->SetScale(scale);
  const Ref<SpriteRenderer> picture = bullet->Add<SpriteRenderer>();
  picture->Picture = Resources::Load<Sprite>(Concat("Sprite/EnemyBullet/", harm.Name));
  picture->SortingLayer = SortingLayer::Named("EnemyShot");
  return place + harm.Body * picture->Picture->Size * scale / kPixelsPerUnit;
}

/// Each kind of harm drawn large, in a row above a point, and where their colours are.
std::vector<Vec2> LayOutHarmAbove(Vec2 point) {
  std::vector<Vec2> bodies;
  for (size_t index = 0; index < kHarm.size(); ++index) {
    bodies.push_back(LayOut(kHarm[index], point + Vec2{-0.9f + 0.6f * static_cast<float>(index), 0.6f}, {2, 2}));
  }
  return bodies;
}

/// Their average colour, opaque.
Pixel Mean(const std::vector<Pixel>& pixels) {
  std::array<size_t, 3> sum{};
  for (const Pixel pixel : pixels) {
    sum[0] += pixel.R;
    sum[1] += pixel.G;
    sum[2] += pixel.B;
  }
  const auto mean = [&](size_t total) { return static_cast<uint8_t>(total / pixels.size()); };
  return {mean(sum[0]), mean(sum[1]), mean(sum[2]), 255};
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

TEST_F(Displays, WhileTheBlinkHidesHerSheStandsOverWhatFliesInAColourThatNoBulletHas) {
  // The three bullets and a laser beside her, each read where its colour is; and a laser's white core across her
  // head, as when the hit that set her blinking came from it.
  const std::vector<Vec2> bodies = LayOutHarmAbove(Player.Position());
  const Vec2 head = Player.Position() + Vec2{0, 0.1f};
  LayOut(kHarm.back(), head, {20, 2});

  OffscreenDisplay display(Screen::Size());
  display.Capture(Game.Platform);
  const int shownCalls = display.DrawCalls();
  Player.InbinsibleTimeCount = 1;
  ASSERT_TRUE(Game.RunUntil([&] { return Player.Ren->Tint.A == 0; }));
  const Screenshot shot = display.Capture(Game.Platform);
  // What stands in for her costs one draw call at most: it is drawn from her own pictures, under her rim.
  EXPECT_LE(display.DrawCalls(), shownCalls + 1);

  const auto [hue, strength] = HueOf(Seen(shot, head));
  EXPECT_GT(strength, 0.35f);
  for (size_t index = 0; index < kHarm.size(); ++index) {
    const auto [bulletHue, bulletStrength] = HueOf(Seen(shot, bodies[index]));
    EXPECT_GT(bulletStrength, 0.35f) << kHarm[index].Name;
    EXPECT_GT(HueApart(hue, bulletHue), 40) << kHarm[index].Name << ": " << hue << " against " << bulletHue;
  }
}

TEST_F(Displays, HerHeartHasNeitherTheColourOfAnEnergySparkNorThoseOfHarm) {
  const Vec2 heart = Player.Require("HitBox")->Position();
  const auto spark =
      ObjectPool::instance->GetPooled(Resources::Load<Template>("MapObj/DropGoldEnergy"), heart + Vec2{0.8f, 0.3f}, 0);
  spark->Require<DropGold_Energy>()->droptype = DropGold_Energy::DropType::Energy;
  const std::vector<Vec2> bodies = LayOutHarmAbove(heart);
  Game.RunSeconds(0.5f);
  const Screenshot shot = OffscreenDisplay(Screen::Size()).Capture(Game.Platform);

  // The spark's colour is that of its crystal, a few pixels across.
  std::vector<std::pair<std::string, Pixel>> others{
      {"the energy spark", Mean(SeenWithin(shot, spark->Position(), 0.015f))}};
  for (size_t index = 0; index < kHarm.size(); ++index) {
    others.emplace_back(kHarm[index].Name, Seen(shot, bodies[index]));
  }

  // Only what of her heart is neither grey nor dark shows a hue.
  const std::vector<Pixel> seen = SeenWithin(shot, heart, 0.03f);
  for (const auto& [name, other] : others) {
    const auto [otherHue, otherStrength] = HueOf(other);
    EXPECT_GT(otherStrength, 0.2f) << name;
    float nearest = 180;
    for (const Pixel pixel : seen) {
      const auto [hue, strength] = HueOf(pixel);
      if (strength >= 0.35f && std::max({pixel.R, pixel.G, pixel.B}) >= 90) {
        nearest = std::min(nearest, HueApart(hue, otherHue));
      }
    }
    EXPECT_GT(nearest, 40) << name;
  }
}

TEST_F(Displays, NoNumberShowsThroughHerHeart) {
  // As an enemy's number does when she stands on it.
  DamageUI::Instance->DamagePopUp(88, Player.Position(), DamageUI::PopType::Critical);
  const Ref<DamagePop> number = TestGame::ActiveUnder<DamagePop>(*DamageUI::Instance).back();
  const Vec2 heart = Player.Require("HitBox")->Position();
  number->Self().SetPosition(heart);
  OffscreenDisplay display(Screen::Size());
  const Screenshot over = display.Capture(Game.Platform);
  number->Self().SetActive(false);
  const Screenshot gone = display.Capture(Game.Platform);

  // Only the glow that a bright number spreads around it may reach her heart.
  constexpr int kGlow = 16;
  const float reach = Player.Require<CircleCollider>("HitBox")->Radius;
  const std::vector<Pixel> covered = SeenWithin(over, heart, reach);
  const std::vector<Pixel> bare = SeenWithin(gone, heart, reach);
  int most = 0;
  for (size_t i = 0; i < covered.size(); ++i) {
    const Pixel a = covered[i];
    const Pixel b = bare[i];
    most = std::max({most, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
  }
  EXPECT_LE(most, kGlow);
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

TEST(HerMarks, ShowOnlyWhereAHitCanReachHer) {
  TestGame game;
  const Ref<Object> effects = PlayerBase::Instance->Require("PlayerEffect");
  const auto shown = [&] {
    const bool rim = effects->Require<SpriteRenderer>("Rim")->IsEnabled();
    EXPECT_EQ(effects->Require<SpriteRenderer>("Heart")->IsEnabled(), rim);
    return rim;
  };
  game.RunSeconds(1);
  EXPECT_FALSE(shown()) << "at the title";
  game.PassTitle();
  game.Run();
  EXPECT_TRUE(shown()) << "in the base";

  // The arrival in the last area is a story, and then a fight.
  Story::Arrive(game, Story::kEveryGem);
  game.RunSeconds(1);
  ASSERT_FALSE(TestGame::HasControl());
  EXPECT_FALSE(shown()) << "in the story";
  game.Await("the arrival to end", TestGame::HasControl);
  game.Run();
  EXPECT_TRUE(shown()) << "in the fight";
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
