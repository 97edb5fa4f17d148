#pragma once

#include "platform/physics/SolverBody.h"
#include "platform/scene/Component.h"

/// Moves its object in each physics step. The object's colliders stop it at terrain; without one it passes through.
/// Code may change the fields and move the object at any time.
class RigidBody : public Component {
 public:
  Vec2 Velocity;

  /// Degrees a second, counter-clockwise.
  float AngularVelocity = 0;
  float GravityScale = 1;

  /// The share of the speed that is lost in a second.
  float Drag = 0;
  bool FixedRotation = false;

  /// Follows its velocities alone: gravity, forces, drag and terrain do nothing to it.
  bool Kinematic = false;

  static void Describe(Schema<RigidBody>& schema);

  /// Acts in the next physics step only. A force of 50 adds 1 unit/s.
  void AddForce(Vec2 force) { Force += force; }

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void BeforeStep(float seconds);
  void AfterStep();
  void CollectShapes();

  Vec2 Force;
  bool ShapesChanged = true;
  std::optional<SolverBody> Body;
};
