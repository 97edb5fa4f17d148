/*
 * Holds colours as plain floats, with tinting and blending. Channels are not clamped here, only
 * the blend factor is.
 */
#pragma once

#include "platform/math/Scalar.h"

/// A colour with straight alpha. Channels run from 0 to 1; larger values saturate when drawn.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  // Tints channel by channel: white changes nothing, and half alpha times half alpha gives a
  // quarter.
  friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1};
// Fading white to this keeps it white, while fading to clear black would darken it on the way.
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr Color kClearBlack{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float factor) {
  return {Lerp(from.R, to.R, factor), Lerp(from.G, to.G, factor), Lerp(from.B, to.B, factor),
          Lerp(from.A, to.A, factor)};
}
