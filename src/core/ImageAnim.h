#pragma once

#include "core/Flipbook.h"
#include "platform/scene/Component.h"

class UiImage;

/// Plays its pictures once on an interface image, fading as it goes. It counts frames, so it plays in a pause too.
class ImageAnim : public Component {
 public:
  static void Describe(Schema<ImageAnim>& schema);

  void EffectPlay();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<UiImage> image;
  Flipbook Pictures;
  bool OnEffecting = false;
};
