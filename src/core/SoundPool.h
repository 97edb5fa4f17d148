#pragma once

#include "core/CopyPool.h"
#include "core/Singleton.h"
#include "platform/scene/Component.h"

class SoundClip;
class SoundObject;

/// Plays the sound effects, each on a pooled sound object. A volume is an offset from full volume; a single effect
/// stops every other that plays its clip.
class SoundPool : public Component {
 public:
  static inline Singleton<SoundPool> Instance;

  /// What `PlaySoundID` plays: three kinds of enemy shot, the laser's aim and fire, the boss gauge's tick.
  std::vector<Asset<SoundClip>> SE_List;

  static void Describe(Schema<SoundPool>& schema);

  Ref<Object> PlaySound(std::string_view AudioPath, float SetVolume = 0, float SetPitch = 1, bool SingleSE = false);
  void PlaySoundID(int SetID, float SetVolume = 0, float SetPitch = 1, bool SingleSE = false);
  static void SoundParamSet(SoundObject& SetSOS, int SetID, float SetVolume, float SetPitch, bool SingleSE);

  void StopAllSE();
  void StopSE(std::string_view SEname);
  void FeadOutSE(std::string_view SEname);
  void ResetPool();
  static void ReleasePooled(Object& go) { go.SetActive(false); }

  /// The clip "Sounds/SE/" + `name`, or nothing.
  Asset<SoundClip> ClipNamed(std::string_view name) const;

 private:
  void OnCreate() override;

  template <class Action>
  void ForEachPlaying(std::string_view name, Action action);

  std::vector<Asset<SoundClip>> PreLoadSEList;
  Ref<Object> SetCamera;
  Asset<Template> SoundTemplate;

  // The sound objects that play by name, and those that play by index.
  CopyPool pooledObjects;
  CopyPool ObjList;
};
