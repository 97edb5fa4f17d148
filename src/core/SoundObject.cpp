/*
 * Plays one clip on a pooled object and releases the object afterwards. Both start methods find a
 * clip, by path or by number, and hand it to Play, which first releases neighbours that would
 * double it.
 */
#include "core/SoundObject.h"

#include "core/SoundPool.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundClip.h"

namespace {

constexpr float kFadePerFrame = 0.01f;

}  // namespace

void SoundObject::OnCreate() {
  RootObject = SoundPool::Instance->Self();
  Audio = Require<AudioSource>();
}

void SoundObject::OnEnable() {
  // Clears what the last use left behind. A count of 0 also tells neighbours that this object
  // began in the current frame.
  FrameCount = 0;
  On_FeadOut = false;
}

void SoundObject::AudioStart(std::string_view AudioPath, float SetAddVolume, float SetPitch, bool SingleSE) {
  const Asset<SoundClip> clip = SoundPool::Instance->ClipNamed(AudioPath);
  if (!clip) Log::Fault("SEパスが正しくない : ", AudioPath);
  Play(clip, SetAddVolume, SetPitch, SingleSE);
}

void SoundObject::AudioStartID(int AudioID, float SetAddVolume, float SetPitch, bool SingleSE) {
  const std::vector<Asset<SoundClip>>& clips = SoundPool::Instance->SE_List;
  const Asset<SoundClip> clip = AudioID >= 0 && AudioID < std::ssize(clips) ? clips[AudioID] : nullptr;
  if (!clip) Log::Fault("SEのIDがおかしい");
  Play(clip, SetAddVolume, SetPitch, SingleSE);
}

void SoundObject::Play(Asset<SoundClip> clip, float addVolume, float pitch, bool single) {
  // One clip does not pile up: the newest of a frame wins, and a single effect also ends the older ones.
  for (Object* neighbour : RootObject->Children()) {
    if (neighbour == &Self() || !neighbour->IsActive()) continue;
    const SoundObject& other = *neighbour->Require<SoundObject>();
    if (other.Audio->Clip == clip && (single || other.FrameCount == 0)) SoundPool::ReleasePooled(*neighbour);
  }
  PlayTime = 0;
  Audio->Clip = std::move(clip);
  // The added volume is an offset from 1: -0.3 plays at 0.7.
  Audio->SetVolume(1 + addVolume);
  Audio->Pitch = pitch;
  Audio->Play();
}

void SoundObject::OnFrame() {
  ++FrameCount;
  PlayTime += Time::RealDelta();
  // An empty clip counts as finished, so an object started with a wrong path or number is released
  // at its next frame step.
  if (!Audio->Clip || Time::HasElapsed(PlayTime, Audio->Clip->Length())) {
    Audio->Clip = nullptr;
    SoundPool::ReleasePooled(Self());
  }
  // Fades by frames, not seconds: from volume 1 it takes 100 frames.
  if (On_FeadOut) Audio->SetVolume(Audio->Volume() - kFadePerFrame);
}
