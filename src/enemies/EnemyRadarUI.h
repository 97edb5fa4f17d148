#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// Turns one of its children, an arrow, toward each enemy that is out of view.
class EnemyRadarUI : public Component {
 public:
  static inline Singleton<EnemyRadarUI> Instance;

  /// The enemy that each arrow shows, or nothing.
  std::vector<Ref<Object>> OutRangeEnemyList;

  /// Gives the enemy the first free arrow, if it has none and one is left.
  void EnemyListAdd(Ref<Object> obj);
  void EnemyListRemove(Ref<Object> obj);
  void EnemyListReset();

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<Ref<Object>> IconList;
};
