#pragma once

#include <array>

#include "enemies/EnemyBase.h"

/// What a shooter's pause between attacks is multiplied by at its level.
inline float RecastFactor(const EnemyBase& enemy) {
  constexpr std::array kByLevel{1.0f, 0.9f, 0.75f, 0.6f};
  return kByLevel[static_cast<size_t>(enemy.enemylv)];
}

/// A mover's top speed at its level; less while it is frozen.
inline float TopSpeed(const EnemyBase& enemy) {
  constexpr std::array kByLevel{0.5f, 0.6f, 0.7f, 0.8f};
  return enemy.ActPointPer * kByLevel[static_cast<size_t>(enemy.enemylv)];
}
