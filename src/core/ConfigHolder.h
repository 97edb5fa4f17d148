#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class BloomEffect;
class VignetteEffect;

/// The settings and the progress that outlive a run. Users change a field and call `ConfigSave`.
class ConfigHolder : public Component {
 public:
  enum class SetLanguage { Japanese, English, Tiwan, China };

  /// A setting that a slider changes: its key in the store, its default and the slider's ends.
  struct Range {
    std::string_view Key;
    float Default;
    float Min;
    float Max;
  };

  static constexpr Range kMusicVolume{"BGM_volume", 100, 0, 100};
  static constexpr Range kEffectVolume{"SE_volume", 100, 0, 100};
  static constexpr Range kDeadMargin{"DeadMagin", 75, 10, 200};
  static constexpr Range kHoldTime{"FillButtonSubmitTime", 1, 0.1f, 3};

  static inline Singleton<ConfigHolder> Instance;

  SetLanguage setlanguage = SetLanguage::Japanese;
  bool GraphicQuality = true;
  float BGM_volume = kMusicVolume.Default;
  float SE_volume = kEffectVolume.Default;
  bool MoveInvert = false;
  bool AimInvert = false;

  /// Pixels that a finger travels before its press becomes a drag.
  float DeadMagin = kDeadMargin.Default;

  // The full and the light post-processing path.
  Ref<BloomEffect> PPSEv2;
  Ref<VignetteEffect> PPSEbehaviour;

  int EquipTutorial = 0;
  int StaffrollReach = 0;
  bool ItemDeleteButton = false;

  /// The highest area whose boss has been met.
  int BossEncounted = 0;
  int BossTrainingUnlock1 = 0;
  int BossTrainingUnlock2 = 0;
  int BossTrainingUnlock3 = 0;
  int BossTrainingUnlock4 = 0;
  int BossTrainingUnlock5 = 0;

  /// Life increases bought with DavoDidav.
  int LifeAdd_Tears = 0;

  /// Seconds that a confirmation is held.
  float FillButtonSubmitTime = kHoldTime.Default;

  static void Describe(Schema<ConfigHolder>& schema);

  void ConfigSave() const;
  void ConfigLoad();

  /// Wipes the store and writes the default settings; the fields keep their values until the next load.
  void TrialReset() const;

  int MoveInvertGet() const { return MoveInvert ? 1 : -1; }
  int AimInvertGet() const { return AimInvert ? 1 : -1; }

  /// The unlock of boss 1 to 5.
  int& BossTrainingUnlock(int boss);

  /// Sets `GraphicQuality` and switches to its post-processing path.
  void SetGraphicQuality(bool full);

  /// The mixer's level for a volume of 0 to 100.
  static float Decibels(float volume) { return volume == 0 ? -80 : volume * 0.5f - 30; }

 private:
  void OnCreate() override { Instance.Claim(*this); }
  void OnFirstFrame() override;

  /// The keys that a trial edition has too.
  void WriteSettings() const;
};
