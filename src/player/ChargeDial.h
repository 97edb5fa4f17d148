#pragma once

#include <array>

#include "platform/scene/Component.h"

class SpriteRenderer;

/// The colour of whatever a charge has reached: its marks, its full ring and its arrows in the HUD.
constexpr Color kChargedColor{1, 0.5f, 0, 1};

/// The ring round the hovering archer: a mark for each level, and a pointer that sweeps clockwise as they fill.
class ChargeDial {
 public:
  struct Reading {
    bool Charging = false;
    int Level = 0;
    int MaxLevel = 0;

    /// Toward the next level, from 0 to 1.
    float Progress = 0;
  };

  void ChargeRingGet(Object& player);
  void ChargeRingReset();
  void ChargeRingAnimation(const Reading& charge);

 private:
  /// Holder 0 carries the pointer, and the others the marks.
  static constexpr int kMarks = 10;

  void Show(const Reading& charge);
  void Dissolve();

  Ref<Object> ChargeRing;
  std::array<Ref<Object>, kMarks + 1> ChargeRingIconRootList;
  std::array<Ref<SpriteRenderer>, kMarks + 1> ChargeRingIconRenList;
  Ref<SpriteRenderer> ChargeRingRen;
  Ref<SpriteRenderer> ChargeRingCheckRen;
};
