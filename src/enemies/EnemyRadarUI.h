#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

class UiRect;

/// Turns one of its children, an arrow, toward each enemy that is out of view. Each arrow stands just inside the edge
/// of the screen, clear of the counters at its top, where its turn meets that edge; arrows that would cover one another
/// there stand side by side along it.
class EnemyRadarUI : public Component {
 public:
  static inline Singleton<EnemyRadarUI> Instance;

  /// The enemy that each arrow shows, or nothing.
  std::vector<Ref<Object>> OutRangeEnemyList;

  /// From the screen's edges to the middle of an arrow, in canvas units; the top one clears the counters.
  float SideMargin = 0;
  float TopMargin = 0;
  float BottomMargin = 0;

  /// The least distance between the middles of two arrows along the edge, in canvas units.
  float Spacing = 0;

  static void Describe(Schema<EnemyRadarUI>& schema);

  /// Gives the enemy the first free arrow, if it has none and one is left.
  void EnemyListAdd(Ref<Object> obj);
  void EnemyListRemove(Ref<Object> obj);
  void EnemyListReset();

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// The frame that the margins leave, in canvas units around the middle of the screen.
  Rect Frame() const;

  /// How far from the middle an arrow turned by `angle` meets the frame.
  static float ReachAt(const Rect& frame, float angle);

  struct ShownArrow {
    float Along;
    float Angle;
    size_t Slot;
  };

  std::vector<Ref<Object>> IconList;
  std::vector<Ref<UiRect>> ArrowList;

  // Kept between frames only so that a frame needs no new memory.
  std::vector<ShownArrow> Shown;
  std::vector<float> Places;
};
