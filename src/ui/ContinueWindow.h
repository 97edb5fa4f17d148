#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "ui/HoldTimer.h"

class Animator;
class UiImage;
class UiText;
enum class AdvertResult;

/// Offers a fallen player who holds a gemstone to go on, at the cost of every gemstone.
class ContinueWindow : public Component {
 public:
  static inline Singleton<ContinueWindow> Instance;

  static void Describe(Schema<ContinueWindow>& schema);

  void ContinueWindowPop();

  void ButtonPushDown_YES() { Press(Push_Yes, Push_No); }
  void ButtonPushUp_YES() { Release(Push_Yes, Push_No); }
  void ButtonPushDown_NO() { Press(Push_No, Push_Yes); }
  void ButtonPushUp_NO() { Release(Push_No, Push_Yes); }

  /// Revives the player. The game stays stopped until the tap that resumes it.
  static void ContinueSubmit();
  void WindowCloseStart();
  void WindowDisabled() { CanvasRoot->SetActive(false); }

  // The developer panel's advert test.
  void ShowRewardedAd();
  void HandleShowResult(AdvertResult result);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Press(HoldTimer& pressed, HoldTimer& other) const;
  static void Release(HoldTimer& released, HoldTimer& other);
  void SubmitSame();
  Routine Submit_YES();
  Routine Submit_NO();

  Ref<Object> CanvasRoot;

  /// Yellow, blue, red, green.
  std::array<Ref<UiImage>, 4> SphereImageList;
  Ref<Animator> Anim;
  Ref<UiImage> Fill_Yes;
  Ref<UiImage> Fill_No;
  Ref<UiText> text_title;
  Ref<UiText> text_add;

  bool ButtonEnabled = true;
  HoldTimer Push_Yes;
  HoldTimer Push_No;
};
