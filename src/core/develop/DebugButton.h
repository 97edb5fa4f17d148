#pragma once

#include "platform/scene/Component.h"

class UiText;

/// The develop build's panel of shortcuts. Content binds its operations to buttons.
class DebugButton : public Component {
 public:
  static void Describe(Schema<DebugButton>& schema);

  void DebugButtonSwitch() { DebugButtons->SetActive(!DebugButtons->IsActiveSelf()); }
  void DebugReset();
  void DebugItemPop();
  void DebugItemPop_High();
  void DebugItemAllDelete();
  void RandomAreaLv();
  void ResultOpen();
  void BulletTest() {}
  void DataAllDelete();
  void AdTest();

 private:
  void OnCreate() override;

  Ref<UiText> AreaText;
  Ref<Object> DebugButtons;
};
