#pragma once

#include "core/FrameRateWindow.h"
#include "core/Singleton.h"
#include "platform/scene/Component.h"

class UiText;

/// Keeps the boss clock, and in the develop build shows the frame rate, the bullet count and that clock.
class FrameRateChecker : public Component {
 public:
  /// Over half a second, or from each frame alone.
  enum class FrameCheckType { Average, Update };

  static inline Singleton<FrameRateChecker> Instance;
  static inline int FinalFrame = 0;

  bool isActive = true;
  FrameCheckType framechecktype = FrameCheckType::Average;

  /// Whether the boss clock runs, and its game seconds.
  bool BossBattleTimer = false;
  float BossBattleTime = 0;

  static void Describe(Schema<FrameRateChecker>& schema);

  void BossTimerReset();

 private:
  void OnCreate() override;
  void OnFrame() override;
  int RateOfThisFrame() const;

  Ref<UiText> BossTimer;
  Ref<UiText> text;
  FrameRateWindow Window;
  float tscale = 1;
};
