/*
 * Declares a picker whose two language buttons share one path, Choose, while the confirm button
 * only raises and drops a flag that the frame step reads to time the hold.
 */
#pragma once

#include "core/ConfigHolder.h"
#include "ui/HoldTimer.h"

class CanvasGroup;
class UiImage;
class UiText;

/// The language picker of the first start.
class LanguageSetUI : public Component {
 public:
  static void Describe(Schema<LanguageSetUI>& schema);

  void PushButton_JP() { Choose(ConfigHolder::SetLanguage::Japanese); }
  void PushButton_EN() { Choose(ConfigHolder::SetLanguage::English); }
  void SubmitPush_Down();
  void SubmitPush_Up() { isSubmitPush = false; }
  void Submit();

 private:
  void OnCreate() override;
  // Hidden until Choose shows it, so there is no button to hold before a language is picked.
  void OnFirstFrame() override { SubmitButton->SetActive(false); }
  void OnFrame() override;
  void Choose(ConfigHolder::SetLanguage language);

  Ref<Object> SubmitButton;
  Ref<UiText> SubmitText;
  Ref<UiImage> SubmitFill;
  Ref<UiImage> Button_JP_image;
  Ref<UiImage> Button_EN_image;
  Ref<UiText> Button_JP_Text;
  Ref<UiText> Button_EN_Text;
  Ref<CanvasGroup> SubmitCanvasGroup;
  Color SelectColor = kMagenta;
  bool isSubmitPush = false;
  HoldTimer SubmitPushTime;
};
