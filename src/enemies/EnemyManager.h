#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class AccsessObject;

/// Holds the floor's enemies, and opens the floor up when the last of them is gone.
class EnemyManager : public Component {
 public:
  static inline Singleton<EnemyManager> Instance;

  /// The parent of every enemy of the floor.
  Ref<Object> EnemyPool;

  /// The floor-clear watch, which the floor builder switches on.
  bool EnemyDestroyWait = true;
  Ref<AccsessObject> Teleporter;

  static void Describe(Schema<EnemyManager>& schema);

  /// Removes every enemy and bullet, without rewards and without clearing the floor.
  void AllEnemyElased();

  /// Removes the small enemies only.
  void SubEnemyElased();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void AllEnemyDestroyed();

  int EnemyCount = 0;
};
