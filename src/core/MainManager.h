#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class SoundClip;

/// The game core: the state of the run, the start-up, and the reset that ends every run at the home base.
class MainManager : public Component {
 public:
  enum class BuildMode { Release, Develop, Trial };

  /// The end of time, which has no floors: only the final event.
  static constexpr int kLastArea = 5;

  static inline Singleton<MainManager> Instance;

  /// Survives a scene reload. While it is set, the trial build answers a reset by reloading the scene.
  static inline bool isResetEnabled = true;

  BuildMode buildmode = BuildMode::Release;
  bool DataAutoReset = false;
  bool DebugLog_Enabled = false;
  bool LoadIconEnabled = true;
  bool BossTrainingMode = false;

  // The parents of spawned things.
  Ref<Object> PlayerEquips;
  Ref<Object> DropItemPool;
  Ref<Object> BoxPool;
  Ref<Object> MapObjPool;

  int DavoDidav = 0;
  bool b_ControllEnable = true;
  int RedGem = 0;
  int BlueGem = 0;
  int GreenGem = 0;
  int YellowGem = 0;
  int AreaCount = 1;

  /// 0 at the home base.
  int FloorCount = 1;
  int AddRarityLv = 0;

  static void Describe(Schema<MainManager>& schema);

  /// Before the creation step. The develop build also gets the debug log.
  void SetBuildMode(BuildMode mode);
  bool IsTrial() const { return buildmode == BuildMode::Trial; }

  /// Asks for the run reset, which runs a frame later.
  void TitleReset();
  void TrialReset();
  void ResetSame();
  void FirstReset();

  void GemReset();

  /// In the order in which they are won: yellow, blue, red, green.
  std::array<int, 4> Gems() const { return {YellowGem, BlueGem, RedGem, GreenGem}; }
  bool HoldsEveryGem() const { return Gems() == std::array{1, 1, 1, 1}; }
  bool HoldsAnyGem() const { return Gems() != std::array{0, 0, 0, 0}; }

  /// Sets both the core's and the player's control flag, as windows and events do.
  void SetControl(bool enabled);

  /// What a routine that holds the player's control does if a fault ends it first: the wipe goes, time runs, the
  /// interface is shown and the archer is the player's again.
  static void ReturnControl();

  int AreaLv() const { return AreaCount * 100 + FloorCount * 10; }

  void MapObjPoolReset() { MapObjPool->DestroyChildren(); }
  void DropItemPoolReset() { DropItemPool->DestroyChildren(); }
  void BoxPoolReset() { BoxPool->DestroyChildren(); }

  /// Degrees from one point to another: 0 is up, 90 left, -90 right, -180 down.
  static float GetAim(Vec2 BeforePos, Vec2 AfterPos);
  static Vec2 GetAimVec(Vec2 BeforePos, Vec2 AfterPos) { return (AfterPos - BeforePos).Normalized(); }
  static Color RarityColor(float SetRarity);

  /// The first active object of that name among those tagged "FindObject", or nothing.
  static Ref<Object> FindTag(std::string_view ObjectName);

  static Routine WaitFrameTimeScale();

  /// A row of the interface's text sheet, in the chosen language.
  static const std::string& LanguageTextSearch2(int TextID);

  /// A row of the mod sheet, by number or by key.
  static const std::string& LanguageTextSearch(int TextID);
  static const std::string& LanguageTextSearch_String(std::string_view ModNameID);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Routine FirstResetRoutine();
  Routine ResetSameRoutine();

  /// The body of the run reset, which `TitleReset` asks for a frame ahead.
  void ResetRun();

  std::vector<Asset<Sprite>> PreLoadSprite;
  std::vector<Asset<SoundClip>> PreLoadAudio;
};
