#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace {

/// A move longer than this in one frame, in world units, is a jump, and is not drawn on its way: at sixty frames a
/// second it is eight times the top speed of a body.
constexpr float kLongestDrawnMove = 2;

}  // namespace

bool Object::IsJump(Vec2 from) const {
  const Vec2 move = Above ? Above->Transform().Direction(Local.Position - from) : Local.Position - from;
  return Dot(move, move) > kLongestDrawnMove * kLongestDrawnMove;
}

void Object::SetLocalPosition(Vec2 position) {
  BeginMove();
  Local.Position = position;
}

void Object::SetLocalAngle(float degrees) {
  BeginMove();
  // Things that spin for hours would otherwise run out of precision.
  Local.Angle = std::abs(degrees) > 360 ? std::fmod(degrees, 360.0f) : degrees;
}

void Object::SetScale(Vec2 scale) {
  if (scale == LocalScale) return;
  MarkMoved();
  LocalScale = scale;
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(Above ? Above->Transform().Inverse().Point(position) : position);
  if (!Above) return;
  // The way through the parent's plane and back may round, and some waits compare positions for equality.
  RefreshTransform();
  World.Origin = position;
}

void Object::BeginMove() {
  const Clock& clock = Clock::Current();
  if (MovedInFrame != clock.Frame) {
    BeforeFrame = Local;
    MovedInFrame = clock.Frame;
    Snapped = false;
  }
  const uint64_t step = clock.InPhysicsStep ? clock.PhysicsSteps : 0;
  if (MovedInStep != step) BeforeStep = Local;
  MovedInStep = step;
  MarkMoved();
}

void Object::MarkMoved() {
  DrawnFor = 0;
  // All that lies under a moved object is marked already, and no picture has worked out where it is drawn since.
  if (Moved) return;
  Moved = true;
  if (WatchedForMoves) {
    for (const auto& component : Attached) {
      if (component->Live) component->OnMove();
    }
  }
  for (Object* child : Below) child->MarkMoved();
}

void Object::RefreshTransform() const {
  LocalMap = Affine::From(Local.Position, Local.Angle, LocalScale);
  World = Above ? Above->Transform() * LocalMap : LocalMap;
  Moved = false;
}

void Object::Snap() {
  MovedInFrame = Clock::Current().Frame;
  MovedInStep = 0;
  Snapped = true;
  ForgetDrawn();
}

void Object::ForgetDrawn() {
  DrawnFor = 0;
  for (Object* child : Below) child->ForgetDrawn();
}

bool Object::IsSnapped() const {
  const uint64_t frame = Clock::Current().Frame;
  for (const Object* at = this; at; at = at->Above) {
    if (at->MovedInFrame == frame && (at->Snapped || at->IsJump(at->BeforeFrame.Position))) {
      return true;
    }
  }
  return false;
}

Object::Pose Object::DrawnPose() const {
  const Clock& clock = Clock::Current();
  const bool snapped = MovedInFrame == clock.Frame && Snapped;
  const auto from = [&](const Pose& before, float blend) {
    if (snapped || IsJump(before.Position)) return Local;
    // Most things that move do not turn, and the turn costs the most.
    const float angle = before.Angle == Local.Angle ? Local.Angle : LerpAngle(before.Angle, Local.Angle, blend);
    return Pose{Lerp(before.Position, Local.Position, blend), angle};
  };
  if (clock.IsSlowMotion() && MovedInStep != 0 && MovedInStep == clock.PhysicsSteps) {
    return from(BeforeStep, clock.StepBlend());
  }
  return MovedInFrame == clock.Frame ? from(BeforeFrame, clock.Shown) : Local;
}

Affine Object::DrawnTransform() const {
  const Clock& clock = Clock::Current();
  if ((clock.Shown == 1 && !clock.IsSlowMotion()) || !Above) return Transform();
  // All that shares a parent is drawn from the parent's place, which a picture works out once.
  if (clock.Picture != 0 && DrawnFor == clock.Picture) return Drawn;
  const Pose pose = DrawnPose();
  // What did not turn in the last frame has its axes ready, and needs no sine.
  Transform();
  Affine local = pose.Angle == Local.Angle ? LocalMap : Affine::From({}, pose.Angle, LocalScale);
  local.Origin = pose.Position;
  Drawn = Above->DrawnTransform() * local;
  DrawnFor = clock.Picture;
  return Drawn;
}
