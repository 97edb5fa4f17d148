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

  void ButtonPushDown_YES() { SetHold(Answer::Yes, true); }
  void ButtonPushUp_YES() { SetHold(Answer::Yes, false); }
  void ButtonPushDown_NO() { SetHold(Answer::No, true); }
  void ButtonPushUp_NO() { SetHold(Answer::No, false); }

  /// Revives the player. The game stays stopped until the tap that resumes it.
  static void ContinueSubmit();
  void WindowCloseStart();
  void WindowDisabled() { CanvasRoot->SetActive(false); }
  /// Puts the window away at once, unanswered, for a run's end that a fault cuts short.
  void Dismiss();

  // The developer panel's advert test.
  void ShowRewardedAd();
  void HandleShowResult(AdvertResult result);

 private:
  enum class Answer { Yes, No };

  void OnCreate() override;
  void OnFrame() override;

  /// Pressing or releasing one answer empties the other.
  void SetHold(Answer answer, bool isHeld);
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
  bool Push_Yes = false;
  HoldTimer Yes_PushTime;
  bool Push_No = false;
  HoldTimer No_PushTime;
};
