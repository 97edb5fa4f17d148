/*
 * Sums the voices into the output, limits the result and keeps a clock in frames that tells where
 * each voice stands. The clock is moved by `Render` or, with no device, by `Advance`, and voices
 * that have ended by the new time are dropped then. `Find`, `MoveClock` and `Limit` take no lock
 * themselves and must be called with it held.
 */
#include "platform/audio/Mixer.h"

#include "platform/math/Scalar.h"

namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kLimiterCeiling = 0.98f;
constexpr float kLimiterRecovery = 2.0f / Mixer::kSampleRate;  // gain regained for each frame

float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

std::int64_t FramesIn(double seconds) { return std::llround(seconds * Mixer::kSampleRate); }

}  // namespace

void Mixer::SetDeviceAttached(bool attached) {
  const std::lock_guard lock(Mutex);
  DeviceAttached = attached;
}

void Mixer::Render(std::span<float> samples) {
  const std::lock_guard lock(Mutex);
  std::fill(samples.begin(), samples.end(), 0.0f);
  for (Voice& voice : Voices) {
    // Voices are mixed from the time before this buffer, so the clock moves only afterwards. A
    // setting of 20 dB less the headroom is 0 dB, a gain of 1; a setting of 0 gives 0.1.
    voice.MixInto(samples, Time, GainOf(GroupDecibels[static_cast<int>(voice.Group)] - kHeadroom));
  }
  Limit(samples);
  MoveClock(std::ssize(samples) / kChannels);
}

void Mixer::Advance(float seconds) {
  const std::lock_guard lock(Mutex);
  if (DeviceAttached) return;
  // Nothing is rendered here that could fade a stopped voice out, so it is removed outright.
  std::erase_if(Voices, [](const Voice& voice) { return voice.Stopping; });
  MoveClock(FramesIn(seconds));
}

double Mixer::Clock() const {
  const std::lock_guard lock(Mutex);
  return static_cast<double>(Time) / kSampleRate;
}

void Mixer::SetGroupVolume(AudioGroup group, float decibels) {
  const std::lock_guard lock(Mutex);
  GroupDecibels[static_cast<int>(group)] = decibels;
}

float Mixer::GroupVolume(AudioGroup group) const {
  const std::lock_guard lock(Mutex);
  return GroupDecibels[static_cast<int>(group)];
}

Mixer::VoiceId Mixer::Play(const Playback& playback) {
  Voice voice{.Clip = playback.Clip, .Group = playback.Group, .Volume = playback.Volume, .Loop = playback.Loop};
  // The step is how many of the clip's frames pass for each frame of output: a clip at 22050 Hz
  // and pitch 1 moves by 0.5. The lowest pitch keeps it above 0, as `SetLoop` divides by it.
  voice.Step = static_cast<double>(std::max(playback.Pitch, kLowestPitch)) * voice.Clip->SampleRate() / kSampleRate;
  // Decoding begins outside the lock, so that the device is never kept waiting for it.
  if (DeviceAttached && voice.Clip->HasArrived()) voice.Reader.emplace(*voice.Clip);

  const std::lock_guard lock(Mutex);
  voice.Id = ++LastId;
  // Read under the lock, since a device may move the time meanwhile.
  voice.Start = playback.StartTime ? FramesIn(*playback.StartTime) : Time;
  Voices.push_back(std::move(voice));
  return LastId;
}

void Mixer::SetVolume(VoiceId id, float volume) {
  const std::lock_guard lock(Mutex);
  if (Voice* voice = Find(id)) voice->Volume = volume;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  const std::lock_guard lock(Mutex);
  Voice* voice = Find(id);
  if (!voice || voice->Loop == loop) return;
  // Finished laps are forgotten, so that a loop that is switched off plays to the end of this one.
  if (Time > voice->Start) voice->Start = Time - std::llround(voice->PositionAt(Time) / voice->Step);
  voice->Loop = loop;
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(Mutex);
  if (Voice* voice = Find(id)) voice->Stopping = true;
}

std::optional<float> Mixer::Position(VoiceId id) {
  const std::lock_guard lock(Mutex);
  const Voice* voice = Find(id);
  if (!voice) return std::nullopt;
  return static_cast<float>(voice->PositionAt(Time) / voice->Clip->SampleRate());
}

Voice* Mixer::Find(VoiceId id) {
  const auto voice = std::find_if(Voices.begin(), Voices.end(), [id](const Voice& each) { return each.Id == id; });
  return voice == Voices.end() ? nullptr : &*voice;
}

void Mixer::MoveClock(std::int64_t frames) {
  Time += frames;
  std::erase_if(Voices, [this](const Voice& voice) { return voice.HasEndedAt(Time); });
}

// Turns the mix down at once for a peak that would clip, and slowly back up.
void Mixer::Limit(std::span<float> samples) {
  for (std::size_t i = 0; i < samples.size(); i += kChannels) {
    const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kLimiterCeiling});
    // The peak is at least the ceiling, so the gain never passes 1. A peak of 1.96 brings it down
    // to 0.5 at once, and the way back to 1 takes a quarter of a second. Both channels share the
    // gain, which keeps their balance.
    LimiterGain = std::min(LimiterGain + kLimiterRecovery, kLimiterCeiling / peak);
    samples[i] *= LimiterGain;
    samples[i + 1] *= LimiterGain;
  }
}
