/*
 * Controls one voice of the mixer by its id, where 0 means none. Volume and loop are kept here for
 * the next start and also sent to the mixer, which ignores an id it no longer finds.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"
#include "platform/scene/Schema.h"

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("Clip", &AudioSource::Clip)
      .Field("Group", &AudioSource::Group)
      .Field("Pitch", &AudioSource::Pitch)
      .Field("Volume", &AudioSource::Loudness)
      .Field("Loop", &AudioSource::Looping)
      .Check([](const AudioSource& source) {
        if (source.Loudness != Clamp01(source.Loudness)) throw ContentError("a volume lies between 0 and 1");
      });
}

void AudioSource::SetVolume(float volume) {
  Loudness = Clamp01(volume);
  Mixer::Current().SetVolume(VoiceId, Loudness);
}

void AudioSource::SetLoop(bool loop) {
  Looping = loop;
  Mixer::Current().SetLoop(VoiceId, loop);
}

// The id is forgotten at once, so the source counts as stopped while the mixer still fades the
// voice out.
void AudioSource::Stop() { Mixer::Current().Stop(std::exchange(VoiceId, 0)); }

bool AudioSource::IsPlaying() const { return Mixer::Current().Position(VoiceId).has_value(); }

float AudioSource::PlayPosition() const {
  // Since `Stop` sets the id to 0, an id that the mixer no longer knows belongs to a clip that has
  // played out.
  return VoiceId && Clip ? Mixer::Current().Position(VoiceId).value_or(Clip->Length()) : 0;
}

void AudioSource::Begin(std::optional<double> time) {
  Stop();
  if (!Clip || !IsLive()) return;
  VoiceId = Mixer::Current().Play(
      {.Clip = Clip, .Group = Group, .Volume = Loudness, .Pitch = Pitch, .Loop = Looping, .StartTime = time});
}
