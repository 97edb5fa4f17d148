#pragma once

#include "platform/scene/Component.h"

class EnemyBase;

/// Flies after the player and hurts on contact.
class Enemy_Bird : public Component {
 public:
  enum class BirdType {
    /// Heads straight for the player.
    QuickHoming,
    /// Gathers speed slowly along each axis, and so overshoots and swings back.
    AboutHoming,
  };

  BirdType birdtype = BirdType::QuickHoming;

  static void Describe(Schema<Enemy_Bird>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// What one frame of `AboutHoming` adds along an axis.
  float Pull(float toPlayer, float velocity) const;

  Ref<EnemyBase> enemybase;
  float MaxSpeed = 1;

  /// Hundredths of a unit a second.
  float SpeedX = 0;
  float SpeedY = 0;
};
