#pragma once

#include <memory>

#include "platform/Service.h"
#include "platform/physics/ShapeIndex.h"
#include "platform/scene/Layers.h"

class b2World;
class RigidBody;

/// The solver, and an index of the colliders on each layer.
class PhysicsWorld : public Service<PhysicsWorld> {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Step(float seconds);

  /// The index of a layer, with every collider where its object is now.
  const ShapeIndex& IndexOf(int layer) {
    if (!Layers[layer].Behind.empty()) CatchUp(layer);
    return Layers[layer].Index;
  }

 private:
  friend class Collider;
  friend class RigidBody;

  struct Layer {
    ShapeIndex Index;

    /// Moved since the layer was last asked about.
    std::vector<Collider*> Behind;
  };

  b2World& Solver() { return *World; }
  void CatchUp(int layer);

  const int GroundLayer;
  std::unique_ptr<b2World> World;
  std::vector<Layer> Layers;
  std::vector<RigidBody*> Bodies;
};
