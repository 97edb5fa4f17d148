#pragma once

#include "platform/scene/Component.h"
#include "ui/HoldTimer.h"

class UiImage;

/// A button that calls a method by name once it has been held for long enough.
class FillButton : public Component {
 public:
  /// Closes when any button fires, so that a window cannot be confirmed twice. The window opens it again, and so does
  /// any button that is shown.
  static inline bool PushEnabled = false;

  Ref<Object> SendTarget;
  std::string SendMessage;
  int SendInt = 0;

  /// Takes one second, whatever the hold time is set to.
  bool SubmitTimeFixed = false;
  bool isEnabled = true;
  bool isPush = false;
  HoldTimer PushTime;

  static void Describe(Schema<FillButton>& schema);

  void PushDown();
  void PushUp();
  void PushSubmit();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Ref<UiImage> FillImage;
};
