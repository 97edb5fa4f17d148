/*
 * Checks the run's central state, the text lookups, the language picker and the stored settings
 * against a running game. Cases put values into the instances or into Prefs, let frames pass, and
 * read back what the reset, the load or a tap made of them. Where a choice must outlast a game,
 * two games share one storage.
 */
#include <gmock/gmock.h>

#include "core/ClockText.h"
#include "core/FrameRateChecker.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/BloomEffect.h"
#include "platform/render/VignetteEffect.h"
#include "platform/widgets/UiImage.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"
#include "support/Windows.h"

namespace {

using BuildMode = MainManager::BuildMode;
using Language = ConfigHolder::SetLanguage;

TEST(MainManager, AimsFromStraightUpAndCounterClockwise) {
  // The angles are those of atan2 less 90. Left is 180 - 90 = 90, and down is -90 - 90 = -180, not
  // wrapped to 180. Two equal points have no direction; atan2 gives 0 there, hence -90.
  for (const auto& [to, angle] : {std::pair{Vec2{0, 1}, 0}, {{1, 0}, -90}, {{-1, 0}, 90}, {{0, -1}, -180}, {{}, -90}}) {
    EXPECT_NEAR(MainManager::GetAim({}, to), angle, 1e-4);
  }
}

TEST(MainManager, TheRunResetLeavesNothingOfTheRun) {
  TestGame game;
  game.EnterFloor(3, 2, {.ShopPop = true, .LifeDrop = true});
  MainManager& core = *MainManager::Instance;
  // Gem, rarity, boss timer and stopped time are all set away from their resting values, so that
  // the reset has something to undo.
  core.RedGem = core.AddRarityLv = 1;
  FrameRateChecker::Instance->BossBattleTimer = true;
  Time::SetScale(0);
  game.Run();

  core.TitleReset();
  game.Run(5);
  EXPECT_EQ(core.AreaLv(), 100);
  EXPECT_FALSE(core.HoldsAnyGem());
  EXPECT_EQ(core.AddRarityLv, 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(core.BoxPool->ChildCount() + core.DropItemPool->ChildCount(), 0);
  EXPECT_TRUE(Scene::Tagged("ActiveEnemy").empty());
  EXPECT_EQ(FrameRateChecker::Instance->BossBattleTime, 0);
  EXPECT_THAT(game.Faults, testing::IsEmpty());
}

TEST(MainManager, ASecondCoreRemovesItself) {
  TestGame game;
  // Holding the first core shows that the instance was not swapped. The Ref to the second turns
  // false once its object is destroyed.
  const Ref<MainManager> first = MainManager::Instance;
  const Ref<Object> second = Scene::Spawn(Resources::Load<Template>("Scene/MainManager"));
  game.Run();
  EXPECT_FALSE(second);
  EXPECT_EQ(MainManager::Instance.Get(), first.Get());
}

TEST(MainManager, TheTrialReloadsOnceAtItsStart) {
  TestGame game({.Mode = BuildMode::Trial});
  MainManager::Instance->TitleReset();
  game.Run(5);
  // The line is counted over five frames, so a reset that set itself off again after the reload
  // would show as more than 1.
  EXPECT_EQ(game.Logged("トライアルリセット"), 1);
  EXPECT_EQ(PlayerBase::Instance->PlayerMaxLife, 5);
}

TEST(MainManager, OnlyTheDevelopBuildHasItsPanelAndItsWipeKey) {
  for (const BuildMode mode : {BuildMode::Release, BuildMode::Develop}) {
    TestGame game({.Mode = mode});
    game.PassTitle();
    // In the develop build this key wipes the preferences, so the flag falls back to GetInt's
    // default of 0. In the release build the press does nothing and the flag stays 1.
    InputState::Current().KeyDown('0');
    game.Run();
    const bool develop = mode == BuildMode::Develop;
    EXPECT_EQ(Prefs::GetInt("FirstLanguageSet"), develop ? 0 : 1);
    ASSERT_EQ(static_cast<bool>(Scene::Root().Find(Windows::kDeveloperButton)), develop);
    if (!develop) continue;
    game.Tap(Windows::kDeveloperButton);
    game.Tap("DeveloperTools/DebugButtons/RareItem");
    EXPECT_EQ(MainManager::Instance->DropItemPool->ChildCount(), 1);
  }
}

TEST(Texts, FollowTheLanguageAndAreEmptyOutsideTheSheets) {
  TestGame game;
  EXPECT_EQ(MainManager::LanguageTextSearch(39), "Bow");
  ConfigHolder::Instance->setlanguage = Language::Japanese;
  EXPECT_EQ(MainManager::LanguageTextSearch_String("PlayerType_Basic"), "ルミ");
  EXPECT_EQ(MainManager::LanguageTextSearch_String("Nothing"), "");
  // Joining the two results checks both at once, since the sum is empty only if each part is. With
  // "Nothing" that makes three empty results, but just two faults are recorded.
  EXPECT_EQ(MainManager::LanguageTextSearch2(1) + MainManager::LanguageTextSearch(9999), "");
  EXPECT_EQ(game.Faults.size(), 2);
  ConfigHolder::Instance->setlanguage = Language::Tiwan;
  EXPECT_EQ(MainManager::LanguageTextSearch2(54), "");
}

TEST(Texts, TheSecondsOfAClockNeverRead60) {
  EXPECT_EQ(ClockText(125.5f), "02:05.50");
  // At two decimals 59.996 rounds to 60.00, so the rounding must happen before minutes and seconds
  // are split, or this would read 00:60.00.
  EXPECT_EQ(ClockText(59.996f), "01:00.00");
  EXPECT_EQ(ClockText(3599, "m", "s"), "59m59.00s");
}

TEST(LanguagePicker, NeedsASecondOfHoldingAndIsRemembered) {
  // The storage is declared outside the inner block because it must outlive the first game and
  // feed the second.
  MemoryStorage saves;
  {
    TestGame game({.Newcomer = true, .Saves = &saves});
    const std::string_view submit = Windows::kPickerSubmit;
    EXPECT_FALSE(game.At(submit)->IsActive());
    game.Tap(Windows::kPickerEnglish);
    game.RunSeconds(0.2f);
    // Letting go drains the fill as fast as holding fills it: 0.6 held less 0.3 released leaves
    // 0.3. The next hold of 0.75 takes it past 1 and closes the picker.
    game.Hold(submit, 0.6f);
    game.RunSeconds(0.3f);
    EXPECT_NEAR(game.At(submit)->Require<UiImage>("Fill")->FillAmount, 0.3f, 0.02f);
    game.Hold(submit, 0.75f);
    EXPECT_FALSE(Scene::Root().Find("LanguageSetUI"));
  }
  // This game is a newcomer's too, so it is the stored choice that keeps the picker away.
  TestGame again({.Newcomer = true, .Saves = &saves});
  EXPECT_FALSE(Scene::Root().Find("LanguageSetUI"));
  EXPECT_EQ(ConfigHolder::Instance->setlanguage, Language::English);
}

TEST(Settings, StoredNonsenseIsBroughtIntoRange) {
  TestGame game({.Language = Language::Japanese,
                 .Saved = {{"LanguageID", 7}, {"GraphicQuality", 2}, {"DavoDidav", -5}, {"LifeAdd_Tears", -1}}});
  Prefs::SetFloat("BGM_volume", -3);
  Prefs::SetFloat("SE_volume", NAN);
  Prefs::SetFloat("DeadMagin", 1e9f);
  Prefs::SetFloat("FillButtonSubmitTime", 0);
  ConfigHolder& config = *ConfigHolder::Instance;
  // The floats above were stored after the game had started, so they take effect through this
  // second load.
  config.ConfigLoad();

  EXPECT_EQ(Audio::Parameter("bgm_volume"), -80);
  // Comparisons with NaN are false, so a plain range check can let it through. It has to end at a
  // definite value, here 20.
  EXPECT_EQ(Audio::Parameter("se_volume"), 20);
  EXPECT_EQ(config.DeadMagin, ConfigHolder::kDeadMargin.Max);
  EXPECT_GT(config.FillButtonSubmitTime, 0);
  EXPECT_EQ(config.setlanguage, Language::Japanese);
  // With 2 stored for the graphic quality, exactly one of the two effects must be on.
  EXPECT_TRUE(config.PPSEbehaviour->IsEnabled() && !config.PPSEv2->IsEnabled());
  EXPECT_EQ(MainManager::Instance->DavoDidav, 0);
  EXPECT_EQ(config.LifeAdd_Tears, 0);
}

TEST(Settings, OnlyLastingSlownessLowersTheGraphics) {
  TestGame game;
  for (int round = 0; round < 4; ++round) {
    // Four slow stretches of 4 seconds make 16 in all, but the normal seconds between them break
    // the row. The later 12 seconds without a break do lower the quality.
    game.Run(4 * 30, 1.0f / 30);
    game.RunSeconds(4);
  }
  EXPECT_TRUE(ConfigHolder::Instance->GraphicQuality);
  game.Run(12 * 30, 1.0f / 30);
  // The default given here is 1, so reading 0 proves that the lowered quality was stored.
  EXPECT_EQ(Prefs::GetInt("GraphicQuality", 1), 0);
  EXPECT_EQ(game.Logged("FPS低下検知"), 1);
}

}  // namespace
