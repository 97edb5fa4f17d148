/*
 * Plays clips by moving a time forward, showing the pose for it and firing the events it passes. A
 * pose or an event can start another state or disable this animator, which changes the clip and
 * the targets in the middle of a loop. `Playing` differs after each start or stop, so the loops
 * compare it with the value they began with and leave the clip alone once it has changed.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorList.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Time.h"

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
  // One entry for each track, in the same order, since `ShowPose` pairs them by index; a target
  // that is not found keeps its place as null.
  for (const AnimationTrack& track : Clip->Tracks) Targets.push_back(Self().Find(track.Path()));
  ShowPose();
}

void Animator::OnEnable() {
  // `Listed` outlasts a disable until the list's next sweep, so enabling again before that does
  // not add the animator twice.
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
  // A long step can finish several laps: at 0.9 with a length of 0.4, two laps fire their
  // remaining events and 0.1 is left.
  while (Clip->Loop && Time::HasElapsed(Elapsed, Clip->Length)) {
    if (!FireEventsUpTo(Clip->Length)) return;
    Elapsed -= Clip->Length;
    NextEvent = 0;
  }
  // Set before the pose and the events, because a restart from within them clears it again.
  Ended = Time::HasElapsed(Elapsed, Clip->Length);
  if (ShowPose()) FireEventsUpTo(Elapsed);
}

bool Animator::ShowPose() {
  const unsigned playing = Playing;
  for (size_t i = 0; playing == Playing && i < Targets.size(); ++i) {
    if (Targets[i]) Clip->Tracks[i].Apply(*Targets[i], static_cast<float>(Elapsed), Clock::kSlack);
  }
  return playing == Playing;
}

bool Animator::FireEventsUpTo(double time) {
  const unsigned playing = Playing;
  while (playing == Playing && NextEvent < Clip->Events.size() &&
         Time::HasElapsed(time, Clip->Events[NextEvent].Time)) {
    // The index moves on before the call, which may restart a state and set it to 0.
    const AnimationClip::Event& event = Clip->Events[NextEvent++];
    if (const Ref<Object> target = Self().Find(event.Path)) target->Send(event.Method);
  }
  return playing == Playing;
}
