#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorList.h"
#include "platform/scene/Schema.h"

namespace {

// Frame times that add up to a key's time may round to just below it.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("Speed", &Animator::Speed)
      .Field("RealTime", &Animator::RealTime)
      .Field("Initial", &Animator::Initial)
      .Field("States", &Animator::States)
      .Check([](const Animator& animator) {
        if (!animator.Initial.empty() && !animator.States.Find(animator.Initial)) {
          throw ContentError(Concat("there is no state '", animator.Initial, "'"));
        }
      });
}

void Animator::Play(std::string_view state) {
  if (state != State()) Restart(state);
}

void Animator::Restart(std::string_view state) {
  const AnimationClip* clip = States.Find(state);
  if (!clip) return Log::Fault("'", Self().Name, "' has no animation state '", state, "'");
  Clip = clip;
  Elapsed = 0;
  NextEvent = 0;
  Ended = false;
  ++Playing;
  Targets.clear();
  for (const AnimationTrack& track : Clip->Tracks) Targets.push_back(Self().Find(track.Path()));
  ShowPose();
}

void Animator::OnEnable() {
  if (!std::exchange(Listed, true)) AnimatorList::Current().Add(*this);
  if (!Clip && !Initial.empty()) Restart(Initial);
}

void Animator::OnDisable() {
  Clip = nullptr;
  ++Playing;
}

void Animator::Advance() {
  if (!Clip || Ended) return;
  Elapsed += (RealTime ? Time::RealDelta() : Time::Delta()) * Speed;
  while (Clip->Loop && Elapsed + kTimeTolerance >= Clip->Length) {
    if (!FireEventsUpTo(Clip->Length)) return;
    Elapsed -= Clip->Length;
    NextEvent = 0;
  }
  Ended = Elapsed + kTimeTolerance >= Clip->Length;
  if (ShowPose()) FireEventsUpTo(Elapsed + kTimeTolerance);
}

bool Animator::ShowPose() {
  const unsigned playing = Playing;
  for (size_t i = 0; playing == Playing && i < Targets.size(); ++i) {
    if (Targets[i]) Clip->Tracks[i].Apply(*Targets[i], Elapsed, kTimeTolerance);
  }
  return playing == Playing;
}

bool Animator::FireEventsUpTo(float time) {
  const unsigned playing = Playing;
  while (playing == Playing && NextEvent < Clip->Events.size() && Clip->Events[NextEvent].Time <= time) {
    const AnimationClip::Event& event = Clip->Events[NextEvent++];
    if (const Ref<Object> target = Self().Find(event.Path)) target->Send(event.Method);
  }
  return playing == Playing;
}
