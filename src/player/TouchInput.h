#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class EventSystem;
class LineRenderer;

/// Turns one finger into the archer's actions: tap to jump, drag to dash, press in the air to charge, lift to shoot.
class TouchInput : public Component {
 public:
  static inline Singleton<TouchInput> Instance;

  /// The aim line. Its object is active from the moment a touch becomes a drag until the finger lifts.
  Ref<LineRenderer> TouchLine;

  bool IsLineShown() const;
  void ChargeAttack(float TargetRad);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Press();
  void Hold();
  void Release();
  void EndTouch();

  Ref<EventSystem> eventsystem;

  /// Where the touch began and where it last was, in the screen's own pixels: the dead margin and the aim line are
  /// measured in those, whatever the screen's size.
  Vec2 TouchBeforePos;
  Vec2 TouchAfterPos;

  /// A touch that belongs to the game, and not to a button, is under way.
  bool RightButtonInput = false;
};
