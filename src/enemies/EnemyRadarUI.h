#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class UiRect;

/// Turns one of its children, an arrow, toward each enemy that is out of view. Each arrow slides along its own turn
/// to stand just inside the edge of the screen, clear of the counters at its top.
class EnemyRadarUI : public Component {
 public:
  static inline Singleton<EnemyRadarUI> Instance;

  /// The enemy that each arrow shows, or nothing.
  std::vector<Ref<Object>> OutRangeEnemyList;

  /// From the screen's edges to the middle of an arrow, in canvas units; the top one clears the counters.
  float SideMargin = 0;
  float TopMargin = 0;
  float BottomMargin = 0;

  static void Describe(Schema<EnemyRadarUI>& schema);

  /// Gives the enemy the first free arrow, if it has none and one is left.
  void EnemyListAdd(Ref<Object> obj);
  void EnemyListRemove(Ref<Object> obj);
  void EnemyListReset();

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// How far from the middle of the screen an arrow turned by `angle` meets the frame that the margins leave.
  float ReachAt(float angle) const;

  std::vector<Ref<Object>> IconList;
  std::vector<Ref<UiRect>> ArrowList;
};
