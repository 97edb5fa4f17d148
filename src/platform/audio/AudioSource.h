#pragma once

#include <optional>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

/// Plays one clip at a time, on real time. It falls silent when it is disabled.
class AudioSource : public Component {
 public:
  // These three are read when playing starts.
  Asset<SoundClip> Clip;
  AudioGroup Group = AudioGroup::Effects;
  float Pitch = 1;

  static void Describe(Schema<AudioSource>& schema);

  float Volume() const { return Loudness; }

  /// Held within 0 to 1.
  void SetVolume(float volume);

  bool Loop() const { return Looping; }
  void SetLoop(bool loop);

  /// Starts the clip from its beginning; with no clip it only stops.
  void Play() { Begin(std::nullopt); }

  /// The same, exactly at a time of `Audio::Clock`.
  void PlayAt(double time) { Begin(time); }
  void Stop();

  /// Also true while it waits for a scheduled start.
  bool IsPlaying() const;

  /// Seconds into the clip: 0 when stopped or waiting, and the clip's length once it has played to its end.
  float PlayPosition() const;

 private:
  void OnDisable() override { Stop(); }
  void Begin(std::optional<double> time);

  float Loudness = 1;
  bool Looping = false;
  uint64_t VoiceId = 0;
};
