#pragma once

#include <string_view>
#include <vector>

#include "enemies/EnemyBase.h"
#include "support/TestGame.h"

class EnemyBullet;
class EnemyLaser;

/// A real floor, emptied and swapped for one closed room, in which the archer stands unhurt and without criticals.
class EnemyArena : public TestGame {
 public:
  explicit EnemyArena(int area = 1);

  /// Where the archer stands; the room reaches 3 units to each side and 6 up.
  Vec2 Origin;

  /// Places a template of the folder "Enemy", measured from the origin, and lets it take its first frame.
  Ref<EnemyBase> Place(std::string_view path, Vec2 offset);

  /// Jumps, shoots the rapid shot and lands again.
  void JumpAndShoot();

  static std::vector<Ref<EnemyBullet>> Bullets();
  static std::vector<Ref<EnemyLaser>> Lasers();
};
