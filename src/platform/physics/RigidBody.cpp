/*
 * Carries an object's motion into the solver and back. BeforeStep puts the solver body where the
 * object is, renews its shapes if needed and hands over the new velocity; AfterStep copies the
 * outcome to the fields and the object. The solver body lives from OnEnable to OnDisable, as does
 * the entry in the world's list, so the step only meets bodies that have one.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Schema.h"

namespace {

constexpr Vec2 kGravity{0, -9.81f};
constexpr float kForcePerSpeed = 50;

}  // namespace

void RigidBody::Describe(Schema<RigidBody>& schema) {
  schema.Field("Velocity", &RigidBody::Velocity)
      .Field("AngularVelocity", &RigidBody::AngularVelocity)
      .Field("GravityScale", &RigidBody::GravityScale)
      .Field("Drag", &RigidBody::Drag)
      .Field("FixedRotation", &RigidBody::FixedRotation)
      .Field("Kinematic", &RigidBody::Kinematic);
}

void RigidBody::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  Body.emplace(world.Solver(), SolverBody::Kind::Moving);
  world.Bodies.push_back(this);
}

void RigidBody::OnDisable() {
  std::erase(PhysicsWorld::Current().Bodies, this);
  Body.reset();
  Force = {};
}

void RigidBody::BeforeStep(float seconds) {
  const bool rescaled = Body->Follow(Self().Transform(), Self().Angle());
  // The exchange comes first so that the flag is cleared even when the scale has changed too.
  if (std::exchange(ShapesChanged, false) || rescaled) CollectShapes();

  // Worked out here, not by the solver, so that a body's shape and mass make no difference.
  if (!Kinematic) {
    // Drag divides, so it slows a body without ever reversing it: with a drag of 1 and a step of
    // 0.02 s, a speed of 10 becomes 10 / 1.02, about 9.8.
    Velocity = (Velocity + Force / kForcePerSpeed + kGravity * (GravityScale * seconds)) / (1 + Drag * seconds);
  }
  Force = {};
  Body->SetMotion(Velocity, AngularVelocity, FixedRotation);
}

void RigidBody::AfterStep() {
  Velocity = Body->Velocity();
  AngularVelocity = Body->AngularVelocity();
  if (!FixedRotation && Body->Angle() != Self().Angle()) Self().SetAngle(Body->Angle());
  if (Body->Position() != Position()) Self().SetPosition(Body->Position());
}

void RigidBody::CollectShapes() {
  Body->ClearShapes();
  // Without shapes, the body has nothing that terrain could stop.
  if (Kinematic) return;
  for (const auto& component : Self().Components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (collider && collider->IsLive() && !collider->QueryOnly && !collider->Terrain) collider->Shape(*Body);
  }
}
