#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadiansPerDegree = kPi / 180;
constexpr float kDegreesPerRadian = 57.29578f;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

/// Blends by a factor that is held within 0 to 1.
constexpr float Lerp(float from, float to, float factor) { return from + (to - from) * Clamp01(factor); }

/// Steps toward a target and lands exactly on it.
inline float MoveToward(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

/// The shortest turn between two angles, from -180 to 180 degrees.
inline float AngleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

/// Blends two angles the short way round by mixing their half-angle vectors, which eases a wide turn in and out.
inline float LerpAngle(float from, float to, float factor) {
  const float half = AngleBetween(from, to) * 0.5f * kRadiansPerDegree;
  const float mix = Clamp01(factor);
  return from + 2 * kDegreesPerRadian * std::atan2(mix * std::sin(half), 1 - mix + mix * std::cos(half));
}
