#include <gmock/gmock.h>

#include <limits>

#include "core/BGMPool.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "platform/adverts/Adverts.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundClip.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
#include "player/PlayerBase.h"
#include "support/Windows.h"
#include "ui/BaseUIs.h"
#include "ui/ContinueWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"
#include "ui/TierUIRoot.h"
#include "world/story/EventManager.h"

namespace {

using namespace Windows;
using testing::HasSubstr;

constexpr std::string_view kLabels = "GameOverWindow/GameOverWindow/Texts/Text1";
constexpr std::string_view kValues = "GameOverWindow/GameOverWindow/Texts/Text2";
constexpr std::string_view kEnergyText = "TierUIRoot/Window/Frame/Energy/Text";

struct ScriptedAdverts : AdvertProvider {
  bool Reachable = true;
  bool Ready = true;
  AdvertResult Result = AdvertResult::Finished;

  static ScriptedAdverts& Install() {
    AdvertService::Current().Provider = std::make_unique<ScriptedAdverts>();
    return static_cast<ScriptedAdverts&>(*AdvertService::Current().Provider);
  }

  bool IsReachable() const override { return Reachable; }
  bool IsReady(std::string_view placement) const override { return Ready && placement == "rewardedVideo"; }
  void Show(std::string_view, AdvertCallback done) override { done(Result); }
};

/// Ends a run in area 3 with 35 energy, and goes on as far as the DavoDidav window.
void ReachDavoDidav(TestGame& game) {
  game.EnterFloor(3, 2);
  GameOverWindow::Instance->Count_GetTE = 35;
  Fall(game);
  CloseResults(game);
}

/// How many copies of a sound are playing.
int Sounding(std::string_view clip) {
  const auto& sounds = SoundPool::Instance->Self().Children();
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [clip](const Object* sound) {
    const Ref<AudioSource> source = sound->Get<AudioSource>();
    return sound->IsActive() && source && source->Clip && source->Clip->Name() == clip;
  }));
}

void ExpectReturnToBase(TestGame& game) {
  ASSERT_TRUE(game.RunUntil([] { return MainManager::Instance->b_ControllEnable; }));
  EXPECT_EQ(MainManager::Instance->FloorCount, 0);
  EXPECT_EQ(GameOverWindow::Instance->Count_GetTE, 0);
  EXPECT_EQ(Time::Scale(), 1);
  game.RunSeconds(1.3f);
  for (const Object* wipe : TestGame::At("SceneChangeEffect/EffectGroup1")->Children()) EXPECT_FALSE(wipe->IsActive());
}

TEST(Results, TypeOutTheRunACharacterAFrameOnceTheyHavePoppedIn) {
  TestGame game({.Language = ConfigHolder::SetLanguage::Japanese});
  game.EnterFloor(2, 5);
  GameOverWindow& results = *GameOverWindow::Instance;
  CountALongRun();
  results.TimeFloatToString();
  results.GameOverWindow_Enabled("Game Over");

  game.RunSeconds(0.45f);
  game.Press(game.MiddleOf(kResultsClose));
  ASSERT_TRUE(game.RunUntil([] { return !TextAt(kLabels).Text.empty(); }));
  game.Run();
  EXPECT_EQ(TextAt(kLabels).Text, "到達");
  game.RunSeconds(2);
  game.Release();
  EXPECT_EQ(TextAt(kValues).Text, ": 2-5\n: 20m00.00s\n: 187\n: 1204518\n: 19\n: 8450\n: 512\n: 94\n");
  EXPECT_TRUE(IsShown(kResultsClose)) << "a press during the pop-in closes nothing";

  game.Tap(kResultsStatus);
  EXPECT_TRUE(MainUI::Instance->StatusWindow->IsActive());
}

TEST(Results, TheClockCountsPausesAndStopsShortOfAnHour) {
  TestGame game;
  game.EnterFloor(1, 1);
  Time::SetScale(0);
  game.RunSeconds(2);
  EXPECT_NEAR(GameOverWindow::Instance->Count_GameTime, 2, 0.05f);

  GameOverWindow::Instance->Count_GameTime = 3598;
  game.RunSeconds(2);
  GameOverWindow::Instance->TimeFloatToString();
  EXPECT_EQ(GameOverWindow::Instance->GameTimeString, "59m59.00s");
}

TEST(DavoDidav, OnlyAnAdvertWatchedToItsEndAddsTheBonus) {
  const struct {
    bool Ready;
    AdvertResult Result;
    int Earned;
  } cases[] = {{true, AdvertResult::Finished, 156},
               {true, AdvertResult::Skipped, 105},
               {true, AdvertResult::Failed, 105},
               {false, AdvertResult::Finished, 105}};
  for (const auto& advert : cases) {
    TestGame game({.Saved = {{"DavoDidav", 1000}}});
    ScriptedAdverts& adverts = ScriptedAdverts::Install();
    adverts.Ready = advert.Ready;
    adverts.Result = advert.Result;
    ReachDavoDidav(game);

    game.Hold(kAdvertButton);
    EXPECT_EQ(IsShown(kAdvertButton), advert.Earned == 105);
    game.Hold(kCountButton);
    ExpectReturnToBase(game);
    EXPECT_EQ(Prefs::GetInt("DavoDidav"), 1000 + advert.Earned);
    EXPECT_EQ(MainUI::Instance->CardText->Text, Concat(1000 + advert.Earned));
  }
}

TEST(DavoDidav, TheGamesOwnAdvertCanBeSkippedOrWatched) {
  TestGame game;
  ReachDavoDidav(game);
  game.Hold(kAdvertButton);
  game.Tap("AdvertCard/Skip");
  EXPECT_EQ(TextAt(kEnergyText).Text, "Total Get Energy\n35\nArea Bonus x 3");

  game.Hold(kAdvertButton);
  game.RunSeconds(5);
  EXPECT_EQ(TextAt(kEnergyText).Text, "Total Get Energy 35\nBonus + 17\nArea Bonus x 3");
}

TEST(DavoDidav, NoAdvertIsOfferedOfflineOrAfterTheTrueEnding) {
  for (const bool trueEnding : {false, true}) {
    TestGame game;
    ScriptedAdverts::Install().Reachable = trueEnding;
    EventManager::Instance->OnEndrollAdSkip = trueEnding;
    ReachDavoDidav(game);
    EXPECT_FALSE(IsShown(kAdvertButton));
    EXPECT_EQ(TestGame::At(kCountButton)->Get<UiRect>()->Position.X, trueEnding ? 0 : 140);
    game.Hold(kCountButton);
    game.RunSeconds(1);
    EXPECT_EQ(MainManager::Instance->DavoDidav, trueEnding ? 156 : 105);
  }
}

TEST(DavoDidav, ATapFinishesTheCountAndTheTotalNeverWraps) {
  constexpr int kMost = std::numeric_limits<int>::max();
  TestGame game({.Saved = {{"DavoDidav", kMost - 100}}});
  ReachDavoDidav(game);
  game.Hold(kCountButton);
  EXPECT_THAT(TextAt(kEnergyText).Text, HasSubstr("Total Get DavoDidav\n"));
  EXPECT_EQ(MainManager::Instance->DavoDidav, kMost - 100);
  game.Tap();
  EXPECT_EQ(MainManager::Instance->DavoDidav, kMost);
}

/// The count's window closes, the DavoDidav still to be counted are paid and saved, and the return to the base goes
/// on, whether the count breaks at its first pass or halfway.
TEST(DavoDidav, AFaultInTheCountStillSavesTheTotalAndLetsTheRunEnd) {
  for (const bool halfway : {false, true}) {
    SCOPED_TRACE(halfway ? "halfway" : "at once");
    TestGame game({.Saved = {{"DavoDidav", 1000}}, .ContainsFaults = true});
    ReachDavoDidav(game);
    if (!halfway) TestGame::At(kEnergyText)->Destroy();
    game.Hold(kCountButton);
    if (halfway) {
      game.RunSeconds(0.1f);
      ASSERT_THAT(TextAt(kEnergyText).Text,
                  testing::AllOf(HasSubstr("DavoDidav\n"), testing::Not(testing::EndsWith("\n0"))));
      TestGame::At(kEnergyText)->Destroy();
    }
    ExpectReturnToBase(game);
    EXPECT_FALSE(IsShown("TierUIRoot/Window"));
    EXPECT_EQ(MainManager::Instance->DavoDidav, 1105);
    EXPECT_EQ(Prefs::GetInt("DavoDidav"), 1105);
    EXPECT_EQ(MainUI::Instance->CardText->Text, "1105");
    EXPECT_THAT(game.Faults, testing::Contains(HasSubstr("(TierUIRoot, a routine), which ended there: an empty")));
  }
}

/// A run's end that a fault cuts short while the window offers its count still pays what the window offered, once:
/// the run's energy, with the bonus if an advert was watched or the true ending gave it.
TEST(DavoDidav, ARunsEndCutShortBeforeTheCountPaysWhatTheWindowOffered) {
  const struct {
    bool Advert;
    bool TrueEnding;
    int Earned;
  } cases[] = {{false, false, 105}, {true, false, 156}, {false, true, 156}};
  for (const auto& row : cases) {
    SCOPED_TRACE(Concat(row.Advert ? "advert" : "", row.TrueEnding ? "true ending" : ""));
    TestGame game({.Saved = {{"DavoDidav", 1000}}});
    ScriptedAdverts::Install().Reachable = !row.TrueEnding;
    EventManager::Instance->OnEndrollAdSkip = row.TrueEnding;
    ReachDavoDidav(game);
    if (row.Advert) game.Hold(kAdvertButton);
    // Where every fallback of a run's end leads.
    RunEnd::StartOver();
    ASSERT_TRUE(game.RunUntil([] { return TestGame::HasControl() && MainManager::Instance->FloorCount == 0; }, 10));
    game.RunSeconds(1);
    EXPECT_FALSE(IsShown("TierUIRoot/Window"));
    EXPECT_EQ(MainManager::Instance->DavoDidav, 1000 + row.Earned);
    EXPECT_EQ(Prefs::GetInt("DavoDidav"), 1000 + row.Earned);
  }
}

/// Here the results cannot open: the wipe that covers the return to the base goes, and the archer is the player's.
TEST(Results, AFaultOnTheWayBackToTheBaseGivesControlBack) {
  TestGame game({.ContainsFaults = true});
  game.EnterFloor(1, 2);
  TestGame::At("GameOverWindow/GameOverWindow/Title")->Destroy();
  PlayerBase::Instance->PlayerLife = 0;
  PlayerBase::Instance->GameOver(false);
  ASSERT_TRUE(game.RunUntil([] { return !TestGame::HasControl(); }));
  EXPECT_TRUE(game.RunUntil([] { return TestGame::HasControl() && !Time::IsStopped(); }));
  game.RunSeconds(3);
  EXPECT_FALSE(IsShown(kResultsClose));
  EXPECT_THAT(
      game.Faults,
      testing::ElementsAre(HasSubstr("fault in Player (PlayerBase, GameOverCoroutine), which ended there: an empty")));
  EXPECT_TRUE(std::none_of(SceneChangeEffect::Instance->Require("EffectGroup1")->Children().begin(),
                           SceneChangeEffect::Instance->Require("EffectGroup1")->Children().end(),
                           [](const Object* wipe) { return wipe->IsActive(); }));
}

/// A fall that a fault keeps from its results or its continue window, or a training that a fault keeps from its
/// arena, still ends where the run would have: at the base, with the run's DavoDidav paid and saved, a whole archer in
/// the player's hands, no window of the run's end up, and the next run a real one.
TEST(Results, AFaultOnTheWayToTheResultsStillEndsTheRunAtTheBase) {
  enum class Broken { Results, Continue, Training };
  for (const Broken broken : {Broken::Results, Broken::Continue, Broken::Training}) {
    SCOPED_TRACE(static_cast<int>(broken));
    TestGame game(
        {.Saved = {{"DavoDidav", 1000}, {"BossEncounted", 1}, {"BossTrainingUnlock1", 1}}, .ContainsFaults = true});
    int earned = 0;
    if (broken == Broken::Training) {
      game.PassTitle();
      BaseUIs::Instance->BossTrainingWindowPop();
      game.RunSeconds(0.4f);
      BaseUIs::Instance->BossTrainingStart(1);
      game.Run(1);
      TestGame::At("BaseUIs/Training")->Destroy();
    } else {
      game.EnterFloor(2, 3);
      GameOverWindow::Instance->Count_GetTE = 35;
      earned = 70;
      MainManager::Instance->YellowGem = broken == Broken::Continue ? 1 : 0;
      TestGame::At(broken == Broken::Continue ? "ContinueWindow/Window/Frame/Title"
                                              : "GameOverWindow/GameOverWindow/Title")
          ->Destroy();
      PlayerBase::Instance->PlayerLife = 0;
      PlayerBase::Instance->GameOver(false);
    }
    ASSERT_TRUE(game.RunUntil([] { return !TestGame::HasControl(); }));
    ASSERT_TRUE(game.RunUntil([] { return TestGame::HasControl() && MainManager::Instance->FloorCount == 0; }, 10));
    game.RunSeconds(1);
    EXPECT_TRUE(TestGame::HasControl());
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_FALSE(MainManager::Instance->BossTrainingMode);
    EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
    EXPECT_EQ(PlayerBase::Instance->PlayerLife, PlayerBase::Instance->PlayerMaxLife);
    EXPECT_EQ(MainManager::Instance->DavoDidav, 1000 + earned);
    EXPECT_EQ(Prefs::GetInt("DavoDidav"), 1000 + earned);
    for (const std::string_view window :
         {kResultsClose, std::string_view("ContinueWindow/Window"), std::string_view("TierUIRoot/Window")}) {
      EXPECT_FALSE(IsShown(window)) << window;
    }
    EXPECT_FALSE(GameOverWindow::Instance->WindowElaseWaiting);
    EXPECT_FALSE(TierUIRoot::Instance->UI_ElaseWaiting);
    EXPECT_THAT(game.Faults, testing::Contains(HasSubstr(broken == Broken::Training
                                                             ? "(BaseUIs, a routine), which ended"
                                                             : "(PlayerBase, GameOverCoroutine), which ended")));
  }
}

/// A fault as the continue window opens, as it is answered, or as it closes after a yes, leaves no window up with the
/// archer out of reach; after a yes, the archer comes back.
TEST(Continue, AFaultAsTheWindowOpensOrAnswersGivesControlBack) {
  enum class Broken { Opening, Answer, Closing };
  for (const Broken broken : {Broken::Opening, Broken::Answer, Broken::Closing}) {
    SCOPED_TRACE(static_cast<int>(broken));
    TestGame game({.ContainsFaults = true});
    game.EnterFloor(2, 3);
    game.RunSeconds(0.2f);
    MainManager::Instance->YellowGem = 1;
    if (broken == Broken::Opening) {
      TestGame::At("ContinueWindow/Window/Frame/Title")->Destroy();
      PlayerBase::Instance->PlayerLife = 0;
      PlayerBase::Instance->GameOver(false);
    } else {
      Fall(game);
      if (broken == Broken::Answer) TestGame::At("ContinueWindow/Window/Frame/Yellow/Gem")->Destroy();
      game.Hold(kContinueYes);
      // The window is gone before the yes can close it.
      if (broken == Broken::Closing) TestGame::At("ContinueWindow/Window")->Destroy();
    }
    if (broken != Broken::Opening) {
      // The archer comes back under the tap to resume, which holds the game until it is tapped away.
      ASSERT_TRUE(game.RunUntil([] { return IsShown(kResumeOverlay); }, 10));
      game.RunSeconds(1);
      EXPECT_TRUE(Time::IsStopped());
      EXPECT_FALSE(TestGame::HasControl());
      EXPECT_EQ(PlayerBase::Instance->PlayerLife, PlayerBase::Instance->PlayerMaxLife);
      EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
      game.Tap();
    }
    EXPECT_TRUE(game.RunUntil([] { return TestGame::HasControl() && !Time::IsStopped(); }, 10));
    game.RunSeconds(1);
    if (broken != Broken::Closing) {
      EXPECT_FALSE(IsShown("ContinueWindow/Window"));
    }
    EXPECT_THAT(game.Faults,
                testing::Contains(HasSubstr(broken == Broken::Opening ? "(PlayerBase, GameOverCoroutine), which ended"
                                                                      : "(ContinueWindow, a routine), which ended")));
  }
}

/// A continue takes the run back from its end: a reset of the continued run from the developer panel pays nothing, as
/// in a run with no continue, and only the run's real end pays its energy.
TEST(Continue, ARunThatGoesOnOwesNothingUntilItEnds) {
  for (const bool continued : {false, true}) {
    SCOPED_TRACE(continued ? "continued" : "not continued");
    TestGame game({.Mode = MainManager::BuildMode::Develop, .Saved = {{"DavoDidav", 1000}}});
    game.EnterFloor(2, 3);
    game.RunSeconds(0.2f);
    GameOverWindow::Instance->Count_GetTE = 35;
    if (continued) {
      MainManager::Instance->YellowGem = 1;
      Fall(game);
      game.Hold(kContinueYes);
      ASSERT_TRUE(game.RunUntil([] { return IsShown(kResumeOverlay); }, 10));
      game.Tap();
      ASSERT_TRUE(game.RunUntil(TestGame::HasControl));
    }
    TestGame::At("DeveloperTools")->Send("DebugReset");
    ASSERT_TRUE(game.RunUntil([] { return TestGame::HasControl() && MainManager::Instance->FloorCount == 0; }, 10));
    EXPECT_EQ(MainManager::Instance->DavoDidav, 1000);
    EXPECT_EQ(Prefs::GetInt("DavoDidav"), 1000);
  }
}

TEST(Continue, YesSpendsTheGemstonesAndATapResumes) {
  TestGame game;
  game.EnterFloor(2, 3);
  game.RunSeconds(0.2f);
  MainManager::Instance->YellowGem = 1;
  Fall(game);
  EXPECT_EQ(TestGame::At("ContinueWindow/Window/Frame/Yellow/Gem")->Get<UiImage>()->Color, kWhite);
  EXPECT_EQ(TestGame::At("ContinueWindow/Window/Frame/Blue/Gem")->Get<UiImage>()->Color.A, 0);

  // A press on the other side throws progress away; a release only drains it.
  game.Hold(kContinueYes, 0.8f);
  game.Tap(kContinueNo);
  game.Hold(kContinueYes, 0.6f);
  game.RunSeconds(0.2f);
  game.Hold(kContinueYes, 0.65f);

  // Once answered, a press still sounds, but counts for nothing.
  const int sounding = Sounding("ChargeUp1");
  game.Press(game.MiddleOf(kContinueNo));
  EXPECT_EQ(Sounding("ChargeUp1"), sounding + 1);
  game.RunSeconds(1);
  game.Release();
  EXPECT_FALSE(IsShown(kResumeOverlay));
  game.RunSeconds(1);
  ASSERT_TRUE(IsShown(kResumeOverlay));
  EXPECT_FALSE(IsShown(kContinueYes));
  EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
  EXPECT_EQ(PlayerBase::Instance->PlayerLife, PlayerBase::Instance->PlayerMaxLife);
  EXPECT_TRUE(Time::IsStopped());

  game.Tap();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(MainManager::Instance->b_ControllEnable);
  EXPECT_NEAR(PlayerBase::Instance->InbinsibleTimeCount, 3, 0.05f);
  EXPECT_EQ(BGMPool::Instance->LastTrack(0), "Area2_Main");
  EXPECT_EQ(MainManager::Instance->FloorCount, 3);

  Fall(game);
  EXPECT_TRUE(IsShown(kResultsClose));
}

TEST(Continue, NoEndsTheRun) {
  TestGame game;
  game.EnterFloor(2, 3);
  MainManager::Instance->YellowGem = 1;
  Fall(game);
  game.Hold(kContinueNo);
  game.RunSeconds(2);
  EXPECT_EQ(TextAt("GameOverWindow/GameOverWindow/Title").Text, "Game Over");
  CloseResults(game);
  game.Hold(kCountButton);
  ExpectReturnToBase(game);
}

TEST(Continue, TheAdvertTestRevivesOnlyAfterAFinishedAdvert) {
  for (const AdvertResult result : {AdvertResult::Finished, AdvertResult::Skipped, AdvertResult::Failed}) {
    TestGame game;
    game.PassTitle();
    ScriptedAdverts::Install().Result = result;
    ContinueWindow::Instance->ShowRewardedAd();
    EXPECT_EQ(IsShown(kResumeOverlay), result == AdvertResult::Finished);
    EXPECT_EQ(IsShown(kContinueYes), result != AdvertResult::Finished);
  }
}

TEST(Trial, TheResultsLeadStraightBackToTheTitle) {
  TestGame game({.Mode = MainManager::BuildMode::Trial});
  game.EnterFloor(1, 2);
  Fall(game);
  CloseResults(game);
  EXPECT_EQ(game.Logged("TearsWindowOpen"), 0);
  EXPECT_TRUE(Scene::Root().Find("Title"));
}

}  // namespace

/// Wherever a fault leaves a run's end, the player gets a way on: the archer in her hands, on her floor with the
/// continue paid for, or at the base with the run's DavoDidav paid once; time runs, no window of the run's end stands,
/// nothing waits on one, and two fingers count again.
TEST(RunEnd, AFaultAnywhereInItsWindowsStillLeavesAWayOn) {
  enum class Broken { ResumeOverlay, LifeIcons, WindowAsNoIsHeld, CountWindow, ResultsAndCount };
  const struct {
    Broken What;
    bool GoesOn;
    int Earned;
  } cases[] = {{Broken::ResumeOverlay, true, 0},
               {Broken::LifeIcons, true, 0},
               {Broken::WindowAsNoIsHeld, false, 105},
               {Broken::CountWindow, false, 105},
               {Broken::ResultsAndCount, false, 105}};
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.What));
    TestGame game({.Saved = {{"DavoDidav", 1000}}, .ContainsFaults = true});
    game.EnterFloor(3, 2);
    game.RunSeconds(0.2f);
    GameOverWindow::Instance->Count_GetTE = 35;
    MainManager::Instance->YellowGem = row.What == Broken::ResultsAndCount || row.What == Broken::CountWindow ? 0 : 1;
    switch (row.What) {
      case Broken::ResumeOverlay:
      case Broken::LifeIcons:
        Fall(game);
        TestGame::At(row.What == Broken::ResumeOverlay ? kResumeOverlay : std::string_view("MainUI/LifeUI/1"))
            ->Destroy();
        game.Hold(kContinueYes);
        break;
      case Broken::WindowAsNoIsHeld:
        Fall(game);
        game.Press(TestGame::MiddleOf(kContinueNo));
        game.RunSeconds(0.5f);
        TestGame::At("ContinueWindow/Window")->Destroy();
        game.RunSeconds(1);
        game.Release();
        break;
      case Broken::CountWindow:
        ReachDavoDidav(game);
        game.Hold(kCountButton);
        game.RunSeconds(0.1f);
        TestGame::At("TierUIRoot/Window")->Destroy();
        break;
      case Broken::ResultsAndCount:
        TestGame::At("GameOverWindow/GameOverWindow")->Destroy();
        TestGame::At("TierUIRoot/Window")->Destroy();
        PlayerBase::Instance->PlayerLife = 0;
        PlayerBase::Instance->GameOver(false);
        break;
    }
    // The player answers whatever asks for an answer, of what is left.
    const auto isUp = [](std::string_view path) {
      const Ref<Object> found = Scene::Root().Find(path);
      return found && found->IsActive();
    };
    int frame = 0;
    for (; !(TestGame::HasControl() && !Time::IsStopped()) && frame < 20 * 60; ++frame) {
      if (isUp(kResumeOverlay)) game.Tap();
      if (isUp(kResultsClose)) CloseResults(game);
      if (isUp(kCountButton)) game.Hold(kCountButton);
      game.Run();
    }
    if (frame == 20 * 60) {
      ADD_FAILURE() << "no way on";
      continue;
    }
    game.RunSeconds(2);
    EXPECT_TRUE(TestGame::HasControl());
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_TRUE(InputState::Current().MultiTouch);
    EXPECT_EQ(PlayerBase::Instance->PlayerLife, PlayerBase::Instance->PlayerMaxLife);
    EXPECT_FALSE(MainManager::Instance->HoldsAnyGem());
    EXPECT_EQ(MainManager::Instance->FloorCount, row.GoesOn ? 2 : 0);
    EXPECT_EQ(MainManager::Instance->DavoDidav, 1000 + row.Earned);
    EXPECT_EQ(Prefs::GetInt("DavoDidav"), 1000 + row.Earned);
    EXPECT_FALSE(TierUIRoot::Instance->UI_ElaseWaiting);
    EXPECT_FALSE(GameOverWindow::Instance->WindowElaseWaiting);
  }
}
