#pragma once

#include <box2d/b2_math.h>

#include "platform/math/Vec2.h"

/// Box2D's tolerances suit things about a metre across, and the archer is 0.2 units tall. A power of two converts
/// without rounding. It also caps a body's speed at 15 units/s.
constexpr float kMetresPerUnit = 8;

inline b2Vec2 ToSolver(Vec2 v) { return {v.X * kMetresPerUnit, v.Y * kMetresPerUnit}; }

inline Vec2 FromSolver(b2Vec2 v) { return {v.x / kMetresPerUnit, v.y / kMetresPerUnit}; }
