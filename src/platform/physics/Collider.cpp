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
  Layer = Self().Layer();
  Pieces = MakePieces();
  if (Layer == world.GroundLayer && !QueryOnly) Terrain.emplace(world.Solver(), SolverBody::Kind::Terrain);
  TellBody();
  WatchMoves();
  OnMove();
}

void Collider::OnMove() {
  if (!std::exchange(Behind, true)) PhysicsWorld::Current().Layers[Layer].Behind.push_back(this);
}

void Collider::OnDisable() {
  PhysicsWorld::Layer& layer = PhysicsWorld::Current().Layers[Layer];
  if (std::exchange(Behind, false)) std::erase(layer.Behind, this);
  for (const int id : PieceIds) layer.Index.Remove(id);
  PieceIds.clear();
  Terrain.reset();
  TellBody();
}

void Collider::Shape(SolverBody& body) const { AddShapes(body, body.Frame() * Affine{.Origin = Offset}); }

void Collider::TellBody() const {
  if (const Ref<RigidBody> body = Self().Get<RigidBody>()) body->ShapesChanged = true;
}

void Collider::CatchUp() {
  Behind = false;
  ShapeIndex& index = PhysicsWorld::Current().Layers[Layer].Index;
  const Affine toWorld = Self().Transform() * Affine{.Origin = Offset};
  for (size_t i = 0; i < Pieces.size(); ++i) {
    if (i < PieceIds.size()) {
      index.Move(PieceIds[i], Pieces[i].Mapped(toWorld));
    } else {
      PieceIds.push_back(index.Add(Pieces[i].Mapped(toWorld), *this));
    }
  }
  if (Terrain && Terrain->Follow(Self().Transform(), Self().Angle())) {
    Terrain->ClearShapes();
    Shape(*Terrain);
  }
}
