#include <gtest/gtest.h>

#include "core/FrameRateChecker.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Ui.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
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

/// Whether anything of an object of the canvas shows.
bool Shows(const Object& object) {
  if (!object.IsActive()) return false;
  if (const Ref<UiText> text = object.Get<UiText>()) return !text->Text.empty();
  if (const Ref<UiImage> image = object.Get<UiImage>()) return image->Color.A > 0;
  return false;
}

void ExpectOnThePlate(const Object& object, const Rect& plate) {
  if (Shows(object)) {
    const Rect place = Ui::ScreenRect(object);
    EXPECT_EQ(place.Intersection(plate), place) << object.Name;
    if (const Ref<UiText> text = object.Get<UiText>()) {
      const Vec2 box = Layout::OnScreen(object).Area.Size();
      EXPECT_TRUE(text->LaidOutIn(box).Fits(box)) << text->Text;
    }
  }
  for (const Object* child : object.Children()) ExpectOnThePlate(*child, plate);
}

TEST(InRunCanvas, EveryCounterStandsOnThePlateEvenWithTheFullestStock) {
  for (const Vec2 screen : {Screens::kReference, Screens::kTall, Screens::kLandscape}) {
    TestGame game({.ScreenSize = screen});
    InRun::EnterQuietFloor(game);
    PlayerBase& archer = *PlayerBase::Instance;
    archer.PlayerMaxLife = PlayerBase::kLifeLimit;
    archer.LifeIconReload();
    archer.WeaponModsList[2]->Require<WeaponMods>()->Mod_AddArrowStock = 40;
    archer.PlayerStatusReload();
    MainManager& core = *MainManager::Instance;
    core.YellowGem = core.BlueGem = core.RedGem = core.GreenGem = 1;
    MainUI::Instance->SphereIconReload();
    MainUI::Instance->CardText->Text = "10: WHEEL OF FORTUNE";
    GameOverWindow::Instance->Count_GameTime = FrameRateChecker::Instance->BossBattleTime = 3599;
    game.Run();

    // Less the soft shadow under its edge, 28 units of the canvas.
    const Ref<Object> plateObject = game.At("MainUI/Plate/TwoRows");
    ASSERT_TRUE(plateObject->IsActive());
    Rect plate = Ui::ScreenRect(*plateObject);
    plate.Min.Y += 28 * plate.Size().Y / plateObject->Require<UiRect>()->Size.Y;
    for (const char* group : {"LifeUI", "ArrowUI", "Icons", "Texts"}) {
      ExpectOnThePlate(*game.At(Concat("MainUI/", group)), plate);
    }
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
