#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class UiImage;

/// The title over the home base. A tap hands control to the player.
class TitleLogo : public Component {
 public:
  static void Describe(Schema<TitleLogo>& schema);

  void TitleTap();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void RevealMainCanvas();

  Ref<Object> RootObject;
  Ref<Object> TitleCameraTarget;
  Ref<UiImage> LogoImage;
  Ref<CanvasGroup> MainCanvasGroup;
  Ref<CanvasGroup> TitleCanvasGroup;

  double ActiveTime = 0;
  bool FirstPush = false;

  /// The title is fading out.
  bool TitlePush = false;
};
