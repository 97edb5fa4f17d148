#pragma once

#include "platform/scene/Component.h"

class LineRenderer;

/// Keeps a line drawn between its own object and another.
class LineConnector : public Component {
 public:
  Ref<Object> TargetObj;
  Vec2 BeforeMargin;
  Vec2 TargetMargin;

  static void Describe(Schema<LineConnector>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<LineRenderer> LineRen;
};
