/*
 * Lends sound objects from two pools, one for clips asked for by name and one for clips asked for
 * by index, and hands each the clip, volume and pitch to start with. Stopping and fading go
 * through this object's children instead of the pools, and find their targets by the name of the
 * clip in the audio source. Stopping a sound only switches its object off.
 */
#include "core/SoundPool.h"

#include "core/SoundObject.h"
#include "core/ZoomCamera2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/Schema.h"

void SoundPool::Describe(Schema<SoundPool>& schema) { schema.Field("SE_List", &SoundPool::SE_List); }

void SoundPool::OnCreate() {
  if (!Instance.Claim(*this)) return;
  SoundTemplate = Resources::Load<Template>("Sounds/SoundObject");
  PreLoadSEList = Resources::LoadAll<SoundClip>("Sounds/SE");
}

Asset<SoundClip> SoundPool::ClipNamed(std::string_view name) const {
  for (const Asset<SoundClip>& clip : PreLoadSEList) {
    // The match is exact and the first one wins; an unknown name ends in an empty asset.
    if (clip->Name() == name) return clip;
  }
  return {};
}

Ref<Object> SoundPool::PlaySound(std::string_view AudioPath, float SetVolume, float SetPitch, bool SingleSE) {
  // Looked up again only when the reference is empty; at(0) throws if nothing carries the tag.
  if (!SetCamera) SetCamera = Scene::Tagged("MainCamera").at(0);
  const Ref<Object> sound = pooledObjects.Take(SoundTemplate, SetCamera->Position(), 0, Self());
  sound->Require<SoundObject>()->AudioStart(AudioPath, SetVolume, SetPitch, SingleSE);
  return sound;
}

void SoundPool::PlaySoundID(int SetID, float SetVolume, float SetPitch, bool SingleSE) {
  const Ref<Object> sound = ObjList.Take(SoundTemplate, ZoomCamera2D::Instance->Position(), 0, Self());
  SoundParamSet(*sound->Require<SoundObject>(), SetID, SetVolume, SetPitch, SingleSE);
}

void SoundPool::SoundParamSet(SoundObject& SetSOS, int SetID, float SetVolume, float SetPitch, bool SingleSE) {
  SetSOS.AudioStartID(SetID, SetVolume, SetPitch, SingleSE);
}

template <class Action>
void SoundPool::ForEachPlaying(std::string_view name, Action action) {
  for (Object* child : Self().Children()) {
    SoundObject& sound = *child->Require<SoundObject>();
    // A source may hold no clip, so that is tested before its name is read.
    if (child->IsActive() && sound.Audio->Clip && sound.Audio->Clip->Name() == name) action(sound);
  }
}

void SoundPool::StopAllSE() {
  // No name is compared here, so sounds started by index stop too.
  for (Object* child : Self().Children()) ReleasePooled(*child);
}

void SoundPool::StopSE(std::string_view SEname) {
  ForEachPlaying(SEname, [](SoundObject& sound) { ReleasePooled(sound.Self()); });
}

void SoundPool::FeadOutSE(std::string_view SEname) {
  ForEachPlaying(SEname, [](SoundObject& sound) { sound.FeadOutSE(); });
}

void SoundPool::ResetPool() { pooledObjects.Clear(Self()); }
