#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "core/FrameRateChecker.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/InRun.h"
#include "support/Sandbox.h"
#include "ui/FillButton.h"
#include "ui/GameOverWindow.h"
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

/// A floor on which every counter shows at its longest: full life, the gemstones, both clocks and a long card title.
void ShowTheLongestCounters(TestGame& game, int extraArrows) {
  InRun::EnterQuietFloor(game);
  PlayerBase& archer = *PlayerBase::Instance;
  archer.PlayerMaxLife = PlayerBase::kLifeLimit;
  archer.LifeIconReload();
  archer.WeaponModsList[2]->Require<WeaponMods>()->Mod_AddArrowStock = extraArrows;
  archer.PlayerStatusReload();
  MainManager& core = *MainManager::Instance;
  core.YellowGem = core.BlueGem = core.RedGem = core.GreenGem = 1;
  MainUI::Instance->SphereIconReload();
  MainUI::Instance->CardText->Text = "10: WHEEL OF FORTUNE";
  GameOverWindow::Instance->Count_GameTime = FrameRateChecker::Instance->BossBattleTime = 3599;
  game.Run();
}

/// Where the shadows that the counters stand on are full: inside their soft borders, on the screen.
std::vector<Rect> FullShadows(const Object& backings) {
  std::vector<Rect> full;
  for (const Object* backing : backings.Children()) {
    const Placement place = Layout::OnScreen(*backing);
    if (place.Tint.A <= 0) continue;
    const Sprite::Margins border = backing->Get<UiImage>()->Sprite->Border;
    full.push_back(place.Transform.Bounds(
        {place.Area.Min + Vec2{border.Left, border.Bottom}, place.Area.Max - Vec2{border.Right, border.Top}}));
  }
  return full;
}

/// Everything that an object or those under it draw lies whole on one of the shadows, and every text fits its box.
void ExpectOnAShadow(const Object& object, const Placement& place, std::span<const Rect> shadows) {
  if (!object.IsActiveSelf() || place.Tint.A <= 0) return;
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    const std::optional<Rect> drawn = widget ? widget->DrawnArea(place) : std::nullopt;
    if (!drawn) continue;
    const Rect area = place.Transform.Bounds(*drawn);
    EXPECT_TRUE(std::ranges::any_of(shadows, [&](const Rect& shadow) { return area.Intersection(shadow) == area; }))
        << object.Name << " at " << area.Min.X << " " << area.Min.Y << " to " << area.Max.X << " " << area.Max.Y;
    if (auto* text = dynamic_cast<UiText*>(widget)) {
      EXPECT_TRUE(text->LaidOutIn(place.Area.Size()).Fits(place.Area.Size())) << text->Text;
    }
  }
  for (const Object* child : object.Children()) ExpectOnAShadow(*child, Layout::Within(place, *child), shadows);
}

TEST(InRunCanvas, EveryCounterStandsWholeOnAShadowWithOneRowOfArrowsOrTwo) {
  for (const int extraArrows : {0, 40}) {
    for (const Vec2 screen : {Screens::kReference, Screens::kTall, Screens::kTablet, Screens::kLandscape}) {
      TestGame game({.ScreenSize = screen});
      ShowTheLongestCounters(game, extraArrows);

      const std::vector<Rect> shadows = FullShadows(*game.At("MainUI/Backings"));
      for (const char* group : {"LifeUI", "ArrowUI", "Icons", "Texts"}) {
        const Ref<Object> counters = game.At(Concat("MainUI/", group));
        ExpectOnAShadow(*counters, Layout::OnScreen(*counters), shadows);
      }
    }
  }
}

TEST(InRunCanvas, EachColumnDarkensTheFieldOnceAndLeavesTheMiddleAndTheCritWellClear) {
  TestGame game;
  ShowTheLongestCounters(game, 40);
  game.At("MainUI/Icons/NextCritIcon")->SetActive(false);
  // A field of one grey under the counters, so that how dark they make it is read from each pixel.
  Sandbox::AddFile("Backdrop", "{Canvas: {Order: 1}, UiImage: {Color: 808080}}");
  Scene::Spawn(Resources::Load<Template>("Backdrop"));
  game.Run();
  const Screenshot shot = OffscreenDisplay(Screen::Size()).Capture(game.Platform);
  const auto shade = [&](int x, int top) { return 1 - static_cast<float>(shot.At(x, top).G) / 0x80; };

  // Down the screen's sides, past every counter and where their rows meet, each column's shadow is as dark as itself.
  for (const int x : {8, 712}) {
    const int first = x < 360 ? 24 : 104;
    for (int top = first; top <= first + 60; top += 4) {
      EXPECT_NEAR(shade(x, top), shade(x, first), 0.04f) << x << " " << top;
      EXPECT_GT(shade(x, top), 0.5f) << x << " " << top;
    }
  }
  // Between a full row of arrows and the card title what flies shows, little darkened, and so it does through the
  // crit well.
  EXPECT_LT(shade(406, 133), 0.3f);
  EXPECT_LT(shade(352, 86), 0.5f);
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
