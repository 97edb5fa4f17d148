/*
 * Plays the end of the story: the arrival in the last arena, the bad and the true ending, the
 * staff roll and the way home. The gemstones given to Arrive choose the branch: with all four the
 * last boss fights, otherwise Zeza falls and the Oblivex is left. The steps must come in order, as
 * EarnOblivex, FireFinalShot and the staff roll each build on the one before. Some tests destroy
 * an object that a running routine needs, and check that the game still reaches the same goal.
 * Prefs keeps the count of finished rolls in StaffrollReach, which decides whether a roll can be
 * skipped.
 */
#include <gmock/gmock.h>

#include "core/BGMPool.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Ui.h"
#include "platform/widgets/UiImage.h"
#include "player/Follower.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/Story.h"
#include "support/Windows.h"
#include "ui/GameOverWindow.h"
#include "world/story/EventManager.h"

namespace {

using namespace Story;
using namespace Windows;
using testing::IsEmpty;

constexpr std::string_view kSkipPrompt = "MapManager/InstantMap/SkipControl/Prompt";

float SkipGauge() { return TestGame::At(kSkipPrompt)->Require<UiImage>("Plate/Gauge/Fill")->FillAmount; }
Vec2 CameraPosition() { return ZoomCamera2D::Instance->Position(); }

void AwaitResults(TestGame& game, std::string_view title, float seconds) {
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
  // with its next step.
  ASSERT_TRUE(game.RunUntil([] { return IsShown(kResultsClose); }, seconds));
  EXPECT_EQ(TextAt("GameOverWindow/GameOverWindow/Title").Text, title);
  game.RunSeconds(0.7f);
}

/// From the results, through the DavoDidav window, to the archer standing in the base.
void GoHome(TestGame& game) {
  CloseResults(game);
  game.Hold(kCountButton);
  game.Await("control", TestGame::HasControl);
  game.RunSeconds(1);

  const PlayerBase& player = *PlayerBase::Instance;
  EXPECT_EQ(MainManager::Instance->FloorCount, 0);
  EXPECT_TRUE(player.b_controll_enabled);
  EXPECT_TRUE(player.b_Grounded);
  EXPECT_EQ(player.actionanim, PlayerBase::ActionAnim::Idle);
  EXPECT_LT(Distance(CameraPosition(), player.Position()), 1);
  EXPECT_EQ(Time::Scale(), 1);
  // The staff roll sets this flag, and it must be clear again in the base, or it would carry over
  // into the next run.
  EXPECT_FALSE(EventManager::Instance->OnEndrollAdSkip);
  EXPECT_THAT(game.Faults, IsEmpty());
}

void ReachStaffRoll(TestGame& game) {
  Arrive(game, kEveryGem);
  EarnOblivex(game);
  FireFinalShot(game);
  AwaitStaffRoll(game);
}

TEST(Arrival, WithEveryGemstoneVozoFights) {
  TestGame game;
  Arrive(game, kEveryGem);
  // Brackets the boss's entrance: she must be absent at 11.5 seconds and present at 12.5, while
  // the archer still has no control.
  game.RunSeconds(11.5f);
  EXPECT_FALSE(MainManager::FindTag("Boss_Area5"));
  game.RunSeconds(1);
  EXPECT_TRUE(MainManager::FindTag("Boss_Area5"));
  EXPECT_FALSE(Scene::FindByName("Event_Vozo_F"));
  EXPECT_FALSE(TestGame::HasControl());

  game.Await("control", TestGame::HasControl);
  EXPECT_TRUE(MainManager::Instance->HoldsEveryGem());
  EXPECT_FALSE(Scene::FindByName("Event_Zeza"));
  EXPECT_THAT(game.Faults, IsEmpty());
}

TEST(Arrival, WithoutThemZezaFallsAndTheOblivexIsLeft) {
  // Three ways to fall short: a single gemstone missing, none at all, and a 2 in place of a 1.
  // Only a value of exactly 1 counts as held, so in the last set the second sphere stays hidden.
  for (const Gems& gems : {kNoGreenGem, Gems{0, 0, 0, 0}, Gems{1, 2, 1, 1}}) {
    SCOPED_TRACE(testing::PrintToString(gems));
    TestGame game;
    Arrive(game, gems);
    PlayerBase& player = *PlayerBase::Instance;
    player.Debug_Inbinsible = false;

    game.Await("slow motion", [] { return Time::Scale() < 1; });
    const Ref<Object> zeza = Scene::FindByName("Event_Zeza");
    for (int gem = 0; gem < 4; ++gem) {
      EXPECT_EQ(zeza->Require(Concat("Boss_Sphere_", gem + 1))->IsActive(), gems[gem] == 1);
    }
    EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
    // Still at exactly a quarter speed after 4.6 seconds, so the slow motion neither ends early
    // nor fades by then.
    game.RunSeconds(4.6f);
    EXPECT_EQ(Time::Scale(), 0.25f);

    game.Await("control", TestGame::HasControl, 12);
    EXPECT_EQ(player.PlayerLife, player.PlayerMaxLife);
    EXPECT_EQ(player.actionanim, PlayerBase::ActionAnim::Event_Follow);
    EXPECT_LT(Distance(player.Position(), zeza->Position()), 0.02f);
    EXPECT_FALSE(EnemyManager::Instance->EnemyDestroyWait);
    // The size is asserted before the index, since reading [0] of an empty list is undefined. One
    // entry also means that nothing but the time machine's point can be aimed at.
    ASSERT_EQ(Scene::Tagged("ActiveEnemy").size(), 1u);
    EXPECT_EQ(Scene::Tagged("ActiveEnemy")[0]->Name, "TargetPoint");
    ASSERT_EQ(MainManager::Instance->DropItemPool->ChildCount(), 1);
    EXPECT_TRUE(MainManager::Instance->DropItemPool->Children()[0]->Require<WeaponMods>()->IsOblivex());
  }
}

/// An arrival that a fault cuts short in the dark still leads on: to the last boss, who gives control back after her
/// entrance, or to the Oblivex, with the gemstones gone and the time machine to aim it at.
TEST(Arrival, AFaultInTheAmbushStillLeadsToTheBossOrTheOblivex) {
  for (const Gems& gems : {kEveryGem, kNoGreenGem}) {
    SCOPED_TRACE(testing::PrintToString(gems));
    TestGame game({.ContainsFaults = true});
    Arrive(game, gems);
    game.Await("the ambush", [] { return static_cast<bool>(Scene::FindByName("Event_Vozo_F")); });
    // The ambush's routine still needs this child, so its loss makes the routine fail halfway,
    // while the screen is dark.
    Scene::FindByName("Event_Vozo_F")->Require("BlackFead")->Destroy();
    game.Await("control", TestGame::HasControl, 30);
    // Shows that the fault did happen; without it the test could pass on an arrival that was never
    // disturbed.
    EXPECT_THAT(game.Faults, testing::Contains(testing::HasSubstr("(EventManager, a routine), which ended")));
    EXPECT_FALSE(Scene::FindByName("Event_Vozo_F"));
    EXPECT_FALSE(Time::IsStopped());
    if (gems == kEveryGem) {
      EXPECT_TRUE(MainManager::FindTag("Boss_Area5"));
      EXPECT_TRUE(MainManager::Instance->HoldsEveryGem());
      continue;
    }
    EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
    ASSERT_EQ(Scene::Tagged("ActiveEnemy").size(), 1u);
    EXPECT_EQ(Scene::Tagged("ActiveEnemy")[0]->Name, "TargetPoint");
    ASSERT_EQ(MainManager::Instance->DropItemPool->ChildCount(), 1);
    EXPECT_TRUE(MainManager::Instance->DropItemPool->Children()[0]->Require<WeaponMods>()->IsOblivex());
  }
}

/// With no place to drop the Oblivex, the weapon is still left, at the archer's feet, and the time machine still wakes
/// as the one thing to aim it at.
TEST(Arrival, WithNoDropPointTheTimeMachineStillWakes) {
  TestGame game({.ContainsFaults = true});
  Arrive(game, kNoGreenGem);
  game.Await("the map", [] { return static_cast<bool>(MainManager::FindTag("OblivexdropPoint")); });
  // Removed as soon as the map exists, long before the Oblivex is due, so that the place is
  // missing when it is looked up.
  MainManager::FindTag("OblivexdropPoint")->Destroy();
  game.Await("control", TestGame::HasControl, 40);
  game.RunSeconds(1);
  ASSERT_EQ(Scene::Tagged("ActiveEnemy").size(), 1u);
  EXPECT_EQ(Scene::Tagged("ActiveEnemy")[0]->Name, "TargetPoint");
  const Ref<Object> machine = MainManager::FindTag("MapObj_TimeLerpMachine");
  // The white tint and this animation state are the signs that the machine has woken, although the
  // routine for it ended with a fault.
  EXPECT_EQ(machine->Require<SpriteRenderer>()->Tint, kWhite);
  EXPECT_EQ(machine->Require<Animator>()->State(), "TimeMachine_RD");
  ASSERT_EQ(MainManager::Instance->DropItemPool->ChildCount(), 1);
  const Ref<Object> oblivex = MainManager::Instance->DropItemPool->Children()[0];
  EXPECT_TRUE(oblivex->Require<WeaponMods>()->IsOblivex());
  EXPECT_LT(Distance(oblivex->Position(), PlayerBase::Instance->Position()), 0.5f);
  EXPECT_THAT(game.Faults,
              testing::Contains(testing::HasSubstr("(EventManager, the time machine's waking), which ended")));
}

TEST(Arrival, TheCloseupOfTheTwoFitsALandscapeScreen) {
  TestGame game({.ScreenSize = Screens::kLandscape});
  Arrive(game, kNoGreenGem);
  game.RunSeconds(23);
  const Ref<Object> closeup = Scene::FindByName("Event_Zeza")->Require("Vigil");
  ASSERT_TRUE(closeup->IsActive());
  // Tests a point one full Y scale above the closeup's position, as a wide screen would cut off
  // the top first.
  EXPECT_TRUE(Camera::Main()->View().Contains(closeup->Position() + Vec2{0, closeup->Scale().Y}));
}

TEST(Endings, TheBadOneStopsTheClockAndLeadsHomeWithNoStaffRoll) {
  TestGame game;
  Arrive(game, kNoGreenGem);
  EarnOblivex(game);
  FireFinalShot(game);
  EXPECT_EQ(game.Logged("Oblivex Bad"), 1);
  EXPECT_FALSE(GameOverWindow::Instance->TimeCountEnabled);
  // The results must come between 7.9 and 8.9 seconds after the shot: not yet here, and within one
  // second more.
  game.RunSeconds(7.9f);
  EXPECT_FALSE(IsShown(kResultsClose));

  AwaitResults(game, "Oblive\nContinue", 1);
  GoHome(game);
  EXPECT_FALSE(Scene::FindByName("Oblivex_Effect_Machine"));
  // A bad ending shows no staff roll and so must not count as one, or the next roll could be
  // skipped.
  EXPECT_EQ(Prefs::GetInt("StaffrollReach"), 0);
}

TEST(Endings, TheTrueOneEndsInAnEmbraceFromAnywhereInTheArena) {
  // Near the middle, at the upper right and at the left edge. Only the last has X below -1, so
  // that run alone also takes the tag from the last active enemy after the shot.
  for (const Vec2 place : {Vec2{-0.3f, -1.8f}, Vec2{3.1f, 2.9f}, Vec2{-3.1f, 0}}) {
    SCOPED_TRACE(Concat(place.X, ", ", place.Y));
    TestGame game;
    Arrive(game, kEveryGem);
    EarnOblivex(game);
    PlayerBase& player = *PlayerBase::Instance;
    player.Self().SetPosition(place);
    game.Run(2);
    FireFinalShot(game);
    // The effect needs no enemy to find its place.
    if (place.X < -1) Scene::Tagged("ActiveEnemy").back()->SetTag("NonActiveEnemy");

    const Ref<Follower> zeza = MainManager::FindTag("Follower_Root")->Require<Follower>();
    game.Await("the embrace", [&] { return zeza->movingmode == Follower::MovingMode::Event_Hug; });
    game.RunSeconds(2);
    EXPECT_EQ(player.actionanim, PlayerBase::ActionAnim::Event_Hug);
    // Zeza must stand 0.05 to the right of the archer, give or take 0.02, wherever the archer was
    // when the shot was fired.
    EXPECT_NEAR(zeza->FollowerRoot->Position().X - player.Position().X, 0.05f, 0.02f);
    EXPECT_FALSE(MainManager::FindTag("Boss_Area5"));
    EXPECT_FALSE(TestGame::HasControl());
  }
}

TEST(StaffRoll, TheFirstCannotBeSkippedKeepsTimeWithItsMusicAndCountsOnceHome) {
  TestGame game;
  ReachStaffRoll(game);
  // Ten seconds of pressing would be more than enough to skip a later roll; here the prompt must
  // not even appear.
  game.Hold(TestGame::Field(), 10);
  EXPECT_FALSE(IsShown(kSkipPrompt));
  EXPECT_EQ(SkipGauge(), 0);

  const Vec2 end = MainManager::FindTag("EndRollCameraEndPos")->Position();
  game.Await(
      "the end of the roll", [&] { return CameraPosition() == end; }, 130);
  const AudioSource& music = *BGMPool::Instance->BGMSourceList[0];
  // When the camera reaches its end, about 2.6 seconds of the music must be left, so a change to
  // the length of either the roll or the clip shows up here.
  EXPECT_NEAR(music.Clip->Length() - music.PlayPosition(), 2.582f, 0.1f);
  game.RunSeconds(5.9f);
  EXPECT_FALSE(IsShown(kResultsClose));

  AwaitResults(game, "GlimmerHaven", 1);
  EXPECT_TRUE(EventManager::Instance->OnEndrollAdSkip);
  // Read before going home on purpose: the roll is over, but it counts only once the archer is
  // back in the base.
  EXPECT_EQ(Prefs::GetInt("StaffrollReach"), 0);
  GoHome(game);
  EXPECT_EQ(Prefs::GetInt("StaffrollReach"), 1);
}

/// An ending or a staff roll that a fault cuts short still leads where it would have: the bad ending to its results,
/// the true one to the staff roll, and the roll to its results, with its DavoDidav bonus and its count, and home; a
/// roll that the true ending's fallback began does so too.
TEST(Endings, AFaultInAnEndingOrTheRollStillLeadsHome) {
  // Each value names the routine that loses an object it needs. The last breaks the true ending
  // first and then the roll that is started in its place.
  enum class Broken { BadEnding, TrueEnding, Roll, TrueEndingAndRoll };
  for (const Broken broken : {Broken::BadEnding, Broken::TrueEnding, Broken::Roll, Broken::TrueEndingAndRoll}) {
    SCOPED_TRACE(static_cast<int>(broken));
    TestGame game({.ContainsFaults = true});
    if (broken == Broken::Roll) {
      ReachStaffRoll(game);
      MainManager::FindTag("EndRollCameraEndPos")->Destroy();
    } else {
      Arrive(game, broken == Broken::BadEnding ? kNoGreenGem : kEveryGem);
      EarnOblivex(game);
      // Must happen before the shot, so that the ending finds its object missing: the time machine
      // for the bad one, the follower for the true one.
      MainManager::FindTag(broken == Broken::BadEnding ? "MapObj_TimeLerpMachine" : "Follower_Root")->Destroy();
      FireFinalShot(game);
    }
    if (broken == Broken::TrueEnding || broken == Broken::TrueEndingAndRoll) {
      game.Await(
          "the staff roll", [] { return EventManager::Instance->OnEndrollAdSkip; }, 20);
    }
    if (broken == Broken::TrueEndingAndRoll) {
      // OnEndrollAdSkip can be set before the roll's map is there, so the end point has to be
      // awaited before it can be destroyed.
      game.Await("the roll's map", [] { return static_cast<bool>(MainManager::FindTag("EndRollCameraEndPos")); });
      MainManager::FindTag("EndRollCameraEndPos")->Destroy();
    }
    // The limit of 150 seconds leaves room for a whole roll, as only some of the cases cut it
    // short.
    AwaitResults(game, broken == Broken::BadEnding ? "Oblive\nContinue" : "GlimmerHaven", 150);
    // The way home is spelled out because GoHome expects no faults at all, and here there must be
    // at least one.
    CloseResults(game);
    game.Hold(kCountButton);
    game.Await("control", [] { return TestGame::HasControl() && !Time::IsStopped(); });
    game.RunSeconds(1);
    EXPECT_EQ(MainManager::Instance->FloorCount, 0);
    EXPECT_EQ(Prefs::GetInt("StaffrollReach"), broken == Broken::BadEnding ? 0 : 1);
    EXPECT_THAT(game.Faults, testing::Contains(testing::HasSubstr("(EventManager, a routine), which ended")));
  }
}

TEST(StaffRoll, LaterOnesAreSkippedByThreeHoldTimesOfPressing) {
  TestGame game({.Saved = {{"StaffrollReach", 1}}});
  // The second run in the same game checks that the gauge and StaffRollSkip start afresh: the same
  // hold must again fill just half.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ReachStaffRoll(game);
    game.RunSeconds(6);
    EXPECT_TRUE(IsShown(kSkipPrompt));
    game.Hold(TestGame::Field(), 2.5f);
    game.RunSeconds(1);
    EXPECT_NEAR(SkipGauge(), 0.5f, 0.03f);
    EXPECT_FALSE(EventManager::Instance->StaffRollSkip);

    // At 1.6 seconds this hold is shorter than the first, which filled only half. It can finish
    // the gauge only because the progress from before the pause was kept.
    game.Hold(TestGame::Field(), 1.6f);
    AwaitResults(game, "GlimmerHaven", 1.5f);
    GoHome(game);
  }
}

TEST(StaffRoll, TheSkipPromptSuitsAFingerAndNothingOfTheRollPassesUnderIt) {
  TestGame game({.Saved = {{"StaffrollReach", 1}}});
  ReachStaffRoll(game);
  OffscreenDisplay display(Screen::Size());
  const Rect plate = Ui::ScreenRect(*TestGame::At(Concat(kSkipPrompt, "/Plate")));
  EXPECT_GE(plate.Size().Y, 80);

  // From the foot of the screen to a little above the plate, and a finger's width to each side of it: the night alone.
  constexpr int kNight[3]{4, 5, 15};
  // Taking plate.Min.Y from itself brings the lower edge to 0, the foot of the screen. The area
  // goes 80 beyond the plate on both sides and 16 above it.
  const Rect around{plate.Min - Vec2{80, plate.Min.Y}, plate.Max + Vec2{80, 16}};
  // Ten pictures, 10 seconds apart, sample the roll as it moves past; a single one could miss a
  // line that crosses later.
  for (int moment = 1; moment <= 10; ++moment) {
    game.RunSeconds(10);
    ASSERT_TRUE(IsShown(kSkipPrompt)) << moment;
    const Screenshot shot = display.Capture(game.Platform);
    int stray = 0;
    for (int y = static_cast<int>(around.Min.Y); y < static_cast<int>(around.Max.Y); ++y) {
      for (int x = static_cast<int>(around.Min.X); x < static_cast<int>(around.Max.X); ++x) {
        if (plate.Contains({static_cast<float>(x), static_cast<float>(y)})) continue;
        // Screen points count up from the foot, but rows of the picture count down from the top:
        // in a picture 100 high, y = 0 is row 99.
        const Pixel seen = shot.At(x, shot.Height - 1 - y);
        // Adds 1 for a pixel whose three differences sum to more than 6. A seen colour of 6, 7, 17
        // differs by 2 + 2 + 2 and still passes as night.
        stray += std::abs(seen.R - kNight[0]) + std::abs(seen.G - kNight[1]) + std::abs(seen.B - kNight[2]) > 6;
      }
    }
    EXPECT_EQ(stray, 0) << "at " << moment * 10 << " s";
  }
}

}  // namespace
