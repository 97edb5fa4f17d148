/*
 * Puts a LaserThrower on a scene object: it is mounted on the object's EnemyBase first, and then
 * stepped once a frame.
 */
#pragma once

#include "enemies/EnemyBase.h"
#include "enemies/field/LaserThrower.h"
#include "platform/scene/Schema.h"

/// A small enemy that throws lasers.
class Enemy_Laser1 : public Component {
 public:
  LaserThrower Thrower;

  static void Describe(Schema<Enemy_Laser1>& schema) { schema.Include(&Enemy_Laser1::Thrower); }

 private:
  void OnFirstFrame() override { Thrower.Mount(Require<EnemyBase>()); }
  void OnFrame() override { Thrower.Step(); }
};
