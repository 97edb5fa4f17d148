#pragma once

#include <span>

#include "platform/physics/Convex.h"

class b2Body;
class b2Shape;
class b2World;

/// A body in the solver, in the game's units and degrees. Moving bodies collide with terrain and with nothing else.
class SolverBody {
 public:
  enum class Kind { Terrain, Moving };

  SolverBody(b2World& world, Kind kind);
  SolverBody(const SolverBody&) = delete;
  SolverBody& operator=(const SolverBody&) = delete;
  ~SolverBody();

  void ClearShapes();

  /// Shapes are given relative to the body. One too small for the solver is left out.
  void AddShape(const Convex& shape, float friction);

  /// A closed border, with the solid side on its left.
  void AddOutline(std::span<const Vec2> corners, float friction);

  /// Puts the body where an object is. True when its shapes must be made anew, since it has none for that scale.
  bool Follow(const Affine& transform, float degrees);

  /// From the plane of the object that it follows into its own: the scale, which the solver knows nothing of.
  const Affine& Frame() const { return Scaling; }

  Vec2 Position() const;
  float Angle() const;

  void SetMotion(Vec2 velocity, float degreesPerSecond, bool fixedRotation);
  Vec2 Velocity() const;
  float AngularVelocity() const;

 private:
  void AddFixture(const b2Shape& shape, float friction);

  b2Body* Body;
  Affine Scaling{{}, {}, {}};
};
