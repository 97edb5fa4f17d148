#pragma once

#include "core/Flipbook.h"
#include "platform/scene/Component.h"

class SpriteRenderer;

/// Loops its pictures on a sprite while the game runs.
class SpriteAnim : public Component {
 public:
  static void Describe(Schema<SpriteAnim>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<SpriteRenderer> Ren;
  Flipbook Pictures;
};
