/*
 * Wraps one Box2D body and converts units and angles at its border. Its scaling starts at zero, so
 * the first Follow of an object with a real scale returns true and asks for shapes. The solver
 * knows only position and angle, so a change of scale means clearing the shapes and adding them
 * again. The world must outlive the body, whose destructor reaches it.
 */
#include "platform/physics/SolverBody.h"

#include <box2d/box2d.h>

namespace {

/// Box2D's tolerances suit things about a metre across, and the archer is 0.2 units tall. A power of two converts
/// without rounding. It also caps a body's speed at 15 units/s.
constexpr float kMetresPerUnit = 8;

constexpr uint16 kTerrainBit = 1;
constexpr uint16 kMovingBit = 2;
constexpr float kSameScale = 1e-3f;
constexpr float kThinnestShape = 2 * b2_linearSlop / kMetresPerUnit;

b2Vec2 ToSolver(Vec2 v) { return {v.X * kMetresPerUnit, v.Y * kMetresPerUnit}; }

Vec2 FromSolver(b2Vec2 v) { return {v.x / kMetresPerUnit, v.y / kMetresPerUnit}; }

bool IsTooThin(const Convex& shape) {
  const float span = shape.Bounds().Size().Length();
  if (shape.IsCircle()) return span <= kThinnestShape;
  // Area over span is a rough thickness, multiplied out here to avoid a division. Box2D cannot
  // build a polygon with no area, and a clockwise one, whose area is negative, is left out as
  // well.
  return SignedArea(std::span(shape.Points).first(shape.Count)) <= span * kThinnestShape;
}

}  // namespace

SolverBody::SolverBody(b2World& world, Kind kind) {
  b2BodyDef definition;
  definition.type = kind == Kind::Terrain ? b2_staticBody : b2_dynamicBody;
  definition.allowSleep = false;
  Body = world.CreateBody(&definition);
}

SolverBody::~SolverBody() { Body->GetWorld()->DestroyBody(Body); }

// Destroying a fixture takes it off the list, so the loop asks for the head each time.
void SolverBody::ClearShapes() {
  while (b2Fixture* fixture = Body->GetFixtureList()) Body->DestroyFixture(fixture);
}

void SolverBody::AddShape(const Convex& shape, float friction) {
  if (IsTooThin(shape)) return;
  std::array<b2Vec2, Convex::kMaxPoints> points;
  std::transform(shape.Points.begin(), shape.Points.end(), points.begin(), ToSolver);
  if (shape.IsCircle()) {
    b2CircleShape circle;
    circle.m_p = points[0];
    circle.m_radius = shape.Radius * kMetresPerUnit;
    AddFixture(circle, friction);
  } else {
    b2PolygonShape polygon;
    polygon.Set(points.data(), shape.Count);
    AddFixture(polygon, friction);
  }
}

void SolverBody::AddOutline(std::span<const Vec2> corners, float friction) {
  std::vector<b2Vec2> points(corners.size());
  std::transform(corners.begin(), corners.end(), points.begin(), ToSolver);
  b2ChainShape chain;
  // CreateLoop joins the last corner to the first by itself, so the first must not be repeated.
  chain.CreateLoop(points.data(), static_cast<int>(points.size()));
  AddFixture(chain, friction);
}

bool SolverBody::Follow(const Affine& transform, float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  // Scaling by a power of two is undone exactly, so the position needs no tolerance, and an object
  // that has not moved does not look as if it had.
  if (transform.Origin != Position() || radians != Body->GetAngle()) {
    Body->SetTransform(ToSolver(transform.Origin), radians);
  }

  // Turning the axes back by the object's angle leaves only its scale and any mirroring: at 90
  // degrees and scale 2, AxisX is (0, 2) and turns back to (2, 0).
  const Affine scaling{Rotated(transform.AxisX, -degrees), Rotated(transform.AxisY, -degrees), {}};
  // Rounding in that turn must not renew the shapes. The old scaling is kept here, so slow changes
  // add up until they count.
  if (Distance(scaling.AxisX, Scaling.AxisX) + Distance(scaling.AxisY, Scaling.AxisY) < kSameScale) return false;
  Scaling = scaling;
  return true;
}

Vec2 SolverBody::Position() const { return FromSolver(Body->GetPosition()); }

float SolverBody::Angle() const { return Body->GetAngle() * kDegreesPerRadian; }

void SolverBody::SetMotion(Vec2 velocity, float degreesPerSecond, bool fixedRotation) {
  // Must come before the angular velocity, which Box2D sets to zero when this flag changes.
  Body->SetFixedRotation(fixedRotation);
  Body->SetLinearVelocity(ToSolver(velocity));
  Body->SetAngularVelocity(fixedRotation ? 0 : degreesPerSecond * kRadiansPerDegree);
}

Vec2 SolverBody::Velocity() const { return FromSolver(Body->GetLinearVelocity()); }

float SolverBody::AngularVelocity() const { return Body->GetAngularVelocity() * kDegreesPerRadian; }

void SolverBody::AddFixture(const b2Shape& shape, float friction) {
  const bool terrain = Body->GetType() == b2_staticBody;
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.friction = friction;
  definition.density = 1;
  definition.filter.categoryBits = terrain ? kTerrainBit : kMovingBit;
  // Box2D lets two fixtures collide only if each one's mask holds the other's category, so moving
  // bodies pass through one another.
  definition.filter.maskBits = terrain ? kMovingBit : kTerrainBit;
  Body->CreateFixture(&definition);
}
