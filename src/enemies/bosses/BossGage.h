#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class UiRect;

/// The boss's life on screen: a tall bar for the gauge being emptied, and an icon for each one in stock.
class BossGage : public Component {
 public:
  static inline Singleton<BossGage> Instance;

  /// The pop-in runs, seen or not.
  bool isAnimationUI = false;

  /// It has popped in and is full.
  bool HasPoppedIn() const;

  static void Describe(Schema<BossGage>& schema);

  /// Shows the gauge empty, then grows the bar and drops the icons in.
  void UI_Pop(int SetGageCount, bool SetEnabledSE);
  void StockSet(int SetGageCount);
  void GageLifeSet(float SetNowLife, float SetMaxLife);
  void UI_Elase();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { UI_Elase(); }

  Routine UI_Animation(int SetGageCount);
  Routine StockAnim(int SetStockNum);

  Ref<Object> GageRoot;
  Ref<UiRect> MainGageRect;
  std::vector<Ref<Object>> GageStockList;
  std::vector<Ref<UiRect>> StockRectList;

  /// Where each icon rests under the gauge.
  std::vector<Vec2> StockRestList;
  bool EnabledSE = true;
};
