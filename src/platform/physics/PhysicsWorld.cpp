/*
 * Runs each step in a fixed order: the ground layer catches up, the bodies hand their motion to
 * the solver, the solver steps, and the bodies read the result back.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_world.h>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

// The solver has no gravity of its own, because RigidBody::BeforeStep adds it.
PhysicsWorld::PhysicsWorld()
    : GroundLayer(LayerNamed("Ground")),
      World(std::make_unique<b2World>(b2Vec2(0, 0))),
      Layers(LayerNames::Current().Layers.size()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
  CatchUp(GroundLayer);
  for (RigidBody* body : Bodies) body->BeforeStep(seconds);
  World->Step(seconds, kVelocityIterations, kPositionIterations);
  for (RigidBody* body : Bodies) body->AfterStep();
}

void PhysicsWorld::CatchUp(int layer) {
  for (Collider* collider : Layers[layer].Behind) collider->CatchUp();
  Layers[layer].Behind.clear();
}
