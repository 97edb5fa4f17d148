#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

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
  const uint64_t step = clock.InPhysicsStep ? clock.PhysicsSteps : 0;
  if (MovedInStep != step) BeforeStep = Local;
  MovedInStep = step;
  MarkMoved();
}

void Object::MarkMoved() {
  // All that lies under a moved object is marked already.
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
  const Affine local = Affine::From(Local.Position, Local.Angle, LocalScale);
  World = Above ? Above->Transform() * local : local;
  Moved = false;
}

Affine Object::DrawnTransform() const {
  const Clock& clock = Clock::Current();
  const float blend = clock.StepBlend();
  if (blend == 1 || !Above) return Transform();
  Pose pose = Local;
  if (MovedInStep != 0 && MovedInStep == clock.PhysicsSteps) {
    pose = {Lerp(BeforeStep.Position, Local.Position, blend), LerpAngle(BeforeStep.Angle, Local.Angle, blend)};
  }
  return Above->DrawnTransform() * Affine::From(pose.Position, pose.Angle, LocalScale);
}
