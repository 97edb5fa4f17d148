#pragma once

#include <array>
#include <mutex>

#include "platform/Service.h"
#include "platform/audio/Voice.h"

/// Mixes every playing sound into stereo samples. Its clock is moved by a device that calls `Render`, from any
/// thread; with no device it follows the frame time, and nothing is decoded.
class Mixer : public Service<Mixer> {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  /// Names one playing of a clip; 0 names none.
  using VoiceId = std::uint64_t;

  struct Playback {
    Asset<SoundClip> Clip;
    AudioGroup Group = AudioGroup::Effects;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    /// On the clock; at once when left out. A time already past joins the clip where it would be by now.
    std::optional<double> StartTime;
  };

  void SetDeviceAttached(bool attached);

  /// Fills a buffer of interleaved stereo samples and moves the clock past them.
  void Render(std::span<float> samples);

  /// Lets a frame's real time pass, unless a device moves the clock.
  void Advance(float seconds);

  double Clock() const;

  void SetGroupVolume(AudioGroup group, float decibels);
  float GroupVolume(AudioGroup group) const;

  VoiceId Play(const Playback& playback);
  void SetVolume(VoiceId id, float volume);
  void SetLoop(VoiceId id, bool loop);

  /// Fades the voice out over a few milliseconds.
  void Stop(VoiceId id);

  /// Seconds into the clip; nothing once the voice has ended.
  std::optional<float> Position(VoiceId id);

 private:
  /// The settings run up to this many decibels, and the output stage takes them off again.
  static constexpr float kHeadroom = 20;

  Voice* Find(VoiceId id);
  void MoveClock(std::int64_t frames);
  void Limit(std::span<float> samples);

  mutable std::mutex Mutex;
  std::vector<Voice> Voices;
  VoiceId LastId = 0;
  std::int64_t Time = 0;  ///< Frames mixed or passed over.
  std::array<float, 2> GroupDecibels{kHeadroom, kHeadroom};
  float LimiterGain = 1;
  bool DeviceAttached = false;
};
