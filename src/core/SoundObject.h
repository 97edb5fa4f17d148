#pragma once

#include "platform/scene/Component.h"

class AudioSource;
class SoundClip;

/// Plays one effect for the sound pool, and frees itself when the clip's length has passed in real time.
class SoundObject : public Component {
 public:
  Ref<AudioSource> Audio;

  void AudioStart(std::string_view AudioPath, float SetAddVolume, float SetPitch, bool SingleSE);
  void AudioStartID(int AudioID, float SetAddVolume, float SetPitch, bool SingleSE);
  void FeadOutSE() { On_FeadOut = true; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void Play(Asset<SoundClip> clip, float addVolume, float pitch, bool single);

  Ref<Object> RootObject;
  double PlayTime = 0;
  float FrameCount = 0;
  bool On_FeadOut = false;
};
