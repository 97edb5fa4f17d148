#pragma once

#include "platform/math/Scalar.h"

/// A point, direction or size in the plane; y points up.
struct Vec2 {
  float X = 0;
  float Y = 0;

  float Length() const { return std::sqrt(X * X + Y * Y); }

  /// The unit vector, or zero for a vector too short to have a direction.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
  }

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.X, -v.Y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.X * factor, v.Y * factor}; }
  friend constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
  friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.X / divisor, v.Y / divisor}; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }

inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float factor) { return from + (to - from) * Clamp01(factor); }

/// Steps straight toward a target and lands exactly on it.
inline Vec2 MoveToward(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// The unit vector of an angle in degrees: 0 is up, and angles grow counter-clockwise.
inline Vec2 Heading(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return {-std::sin(radians), std::cos(radians)};
}

/// Turns a vector counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 up = Heading(degrees);
  return Vec2{up.Y, -up.X} * v.X + up * v.Y;
}
