/*
 * Moves settings and progress between the preference store and the fields of the one
 * `ConfigHolder`. On the first frame `ConfigLoad` reads the values, brings the slider settings
 * into range and applies graphics and volume at once; the language dialog follows if
 * `FirstLanguageSet` is 0. `ConfigSave` writes the fields back as they are, so a value out of
 * range is corrected only at the next load. Part of the progress lives in `MainManager`, which
 * must exist before either runs.
 */
#include "core/ConfigHolder.h"

#include "core/MainManager.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/BloomEffect.h"
#include "platform/render/VignetteEffect.h"
#include "platform/scene/Schema.h"

namespace {

// Index 0 is boss 1. The position also gives the number in the key, so reordering would swap saved
// unlocks.
constexpr std::array kUnlocks{&ConfigHolder::BossTrainingUnlock1, &ConfigHolder::BossTrainingUnlock2,
                              &ConfigHolder::BossTrainingUnlock3, &ConfigHolder::BossTrainingUnlock4,
                              &ConfigHolder::BossTrainingUnlock5};

std::string UnlockKey(size_t index) { return Concat("BossTrainingUnlock", index + 1); }

float ReadSetting(const ConfigHolder::Range& range) {
  const float value = Prefs::GetFloat(range.Key, range.Default);
  // `clamp` would let NaN through, so a value that is not finite becomes the default. A stored
  // dead margin of 250 becomes 200.
  return std::isfinite(value) ? std::clamp(value, range.Min, range.Max) : range.Default;
}

int ReadCount(std::string_view key) { return std::max(0, Prefs::GetInt(key)); }

}  // namespace

void ConfigHolder::Describe(Schema<ConfigHolder>& schema) {
  schema.Field("PPSEv2", &ConfigHolder::PPSEv2)
      .Field("PPSEbehaviour", &ConfigHolder::PPSEbehaviour)
      .Field("ItemDeleteButton", &ConfigHolder::ItemDeleteButton);
}

void ConfigHolder::OnFirstFrame() {
  ConfigLoad();
  if (Prefs::GetInt("FirstLanguageSet") == 0) Scene::Spawn(Resources::Load<Template>("UI/LanguageSetUI"));
}

void ConfigHolder::ConfigLoad() {
  BGM_volume = ReadSetting(kMusicVolume);
  SE_volume = ReadSetting(kEffectVolume);
  SetGraphicQuality(Prefs::GetInt("GraphicQuality", 1) == 1);
  // A volume of 100 gives 20, 60 gives 0, and 0 drops to -80.
  Audio::SetParameter("bgm_volume", Decibels(BGM_volume));
  Audio::SetParameter("se_volume", Decibels(SE_volume));
  MoveInvert = Prefs::GetInt("MoveInvert") == 1;
  AimInvert = Prefs::GetInt("AimInvert") == 1;
  DeadMagin = ReadSetting(kDeadMargin);
  FillButtonSubmitTime = ReadSetting(kHoldTime);

  const auto language = static_cast<SetLanguage>(Prefs::GetInt("LanguageID"));
  // A number outside the enum leaves the current language in place.
  if (language >= SetLanguage::Japanese && language <= SetLanguage::China) setlanguage = language;

  EquipTutorial = ReadCount("EquipTutorial");
  StaffrollReach = ReadCount("StaffrollReach");
  BossEncounted = ReadCount("BossEncounted");
  for (size_t i = 0; i < kUnlocks.size(); ++i) this->*kUnlocks[i] = ReadCount(UnlockKey(i));
  MainManager::Instance->DavoDidav = ReadCount("DavoDidav");
  LifeAdd_Tears = ReadCount("LifeAdd_Tears");
}

void ConfigHolder::WriteSettings() const {
  Prefs::SetFloat(kMusicVolume.Key, BGM_volume);
  Prefs::SetFloat(kEffectVolume.Key, SE_volume);
  Prefs::SetInt("GraphicQuality", GraphicQuality);
  Prefs::SetInt("MoveInvert", MoveInvert);
  Prefs::SetInt("AimInvert", AimInvert);
  Prefs::SetFloat(kDeadMargin.Key, DeadMagin);
  Prefs::SetFloat(kHoldTime.Key, FillButtonSubmitTime);
  Prefs::SetInt("LanguageID", static_cast<int>(setlanguage));
  Prefs::SetInt("EquipTutorial", EquipTutorial);
  Prefs::SetInt("StaffrollReach", StaffrollReach);
  Prefs::SetInt("BossEncounted", BossEncounted);
}

void ConfigHolder::ConfigSave() const {
  WriteSettings();
  for (size_t i = 0; i < kUnlocks.size(); ++i) Prefs::SetInt(UnlockKey(i), this->*kUnlocks[i]);
  Prefs::SetInt("DavoDidav", MainManager::Instance->DavoDidav);
  Prefs::SetInt("LifeAdd_Tears", LifeAdd_Tears);
  Prefs::Save();
}

void ConfigHolder::TrialReset() const {
  Log::Debug("コンフィグ初期化");
  Prefs::Wipe();
  // A fresh holder carries the defaults. `OnCreate` is not called on it here, so it does not claim
  // `Instance`, and `WriteSettings` touches no scene reference.
  ConfigHolder().WriteSettings();
  Prefs::Save();
}

// A boss outside 1 to 5 makes `at` throw; 0 wraps to a huge index.
int& ConfigHolder::BossTrainingUnlock(int boss) { return this->*kUnlocks.at(boss - 1); }

void ConfigHolder::SetGraphicQuality(bool full) {
  GraphicQuality = full;
  PPSEv2->SetEnabled(full);
  PPSEbehaviour->SetEnabled(!full);
}
