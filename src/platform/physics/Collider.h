#pragma once

#include "platform/physics/Convex.h"
#include "platform/physics/SolverBody.h"
#include "platform/scene/Component.h"

/// An area that queries find on its object's layer, and that follows the object's place and scale. On the layer
/// "Ground" it is terrain, which stops bodies; elsewhere it is the shape of its object's `RigidBody`, if there is
/// one. The fields are read when it is enabled.
class Collider : public Component {
 public:
  Vec2 Offset;
  float Friction = 0.4f;

  /// Found by queries, but never collides.
  bool QueryOnly = false;

 protected:
  template <class T>
  static Schema<T>& DescribeCollider(Schema<T>& schema) {
    return schema.Field("Offset", &T::Offset).Field("Friction", &T::Friction).Field("QueryOnly", &T::QueryOnly);
  }

  /// The area, in the object's plane and before the offset.
  virtual std::vector<Convex> MakePieces() const = 0;

  /// Gives a body the shapes that it collides with; `toBody` maps the pieces into its plane.
  virtual void AddShapes(SolverBody& body, const Affine& toBody) const;

  /// Reads the fields again.
  void Reshape();

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  void OnEnable() final;
  void OnMove() final;
  void OnDisable() final;

  void Shape(SolverBody& body) const;
  void TellBody() const;

  /// Brings the index, and the solver's terrain, up to where the object is now.
  void CatchUp();

  int Layer = 0;
  bool Behind = false;
  std::vector<Convex> Pieces;
  std::optional<SolverBody> Terrain;
};
