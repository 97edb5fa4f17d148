/*
 * Keeps a collider's pieces in step with its object. Enabling builds them and queues the collider
 * on its layer; moving only queues it, and the index and terrain change when it catches up.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

void Collider::AddShapes(SolverBody& body, const Affine& toBody) const {
  for (const Convex& piece : Pieces) body.AddShape(piece.Mapped(toBody), Friction);
}

void Collider::Reshape() {
  if (!IsLive()) return;
  OnDisable();
  OnEnable();
}

void Collider::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  // Kept until the next enabling, so that disabling finds the layer where the collider was
  // entered.
  Layer = Self().Layer();
  Pieces = MakePieces();
  if (Layer == world.GroundLayer && !QueryOnly) Terrain.emplace(world.Solver(), SolverBody::Kind::Terrain);
  TellBody();
  WatchMoves();
  OnMove();
}

void Collider::OnMove() {
  // The flag keeps a collider that moves several times from being queued more than once.
  if (!std::exchange(Behind, true)) PhysicsWorld::Current().Layers[Layer].Behind.push_back(this);
}

void Collider::OnDisable() {
  PhysicsWorld::Layer& layer = PhysicsWorld::Current().Layers[Layer];
  if (std::exchange(Behind, false)) std::erase(layer.Behind, this);
  layer.Index.Remove(*this);
  Terrain.reset();
  TellBody();
}

void Collider::Shape(SolverBody& body) const { AddShapes(body, body.Frame() * Affine{.Origin = Offset}); }

void Collider::TellBody() const {
  if (const Ref<RigidBody> body = Self().Get<RigidBody>()) body->ShapesChanged = true;
}

void Collider::CatchUp() {
  // Lowers the flag alone; the entry in the layer's list is left to the caller.
  Behind = false;
  PhysicsWorld::Current().Layers[Layer].Index.Place(*this, Pieces, Self().Transform() * Affine{.Origin = Offset});
  if (Terrain && Terrain->Follow(Self().Transform(), Self().Angle())) {
    Terrain->ClearShapes();
    Shape(*Terrain);
  }
}
