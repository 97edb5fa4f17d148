/*
 * Lets the player pick Japanese or English and confirm by holding a button for one second. A pick
 * is saved at once and brings the confirm button in. The frame step then counts the hold, shows it
 * as a fill and calls Submit at its end. Until then the pick can be changed, and each pick
 * restarts the button's entrance.
 */
#include "core/LanguageSetUI.h"

#include "core/MainManager.h"
#include "core/WayOn.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "ui/MainUI.h"

namespace {

constexpr int kConfirmText = 54;
constexpr float kHoldSeconds = 1;
constexpr float kEntranceSpeed = 10;

}  // namespace

void LanguageSetUI::Describe(Schema<LanguageSetUI>& schema) {
  schema.Field("SubmitButton", &LanguageSetUI::SubmitButton)
      .Field("SubmitText", &LanguageSetUI::SubmitText)
      .Field("SubmitFill", &LanguageSetUI::SubmitFill)
      .Field("Button_JP_image", &LanguageSetUI::Button_JP_image)
      .Field("Button_EN_image", &LanguageSetUI::Button_EN_image)
      .Field("Button_JP_Text", &LanguageSetUI::Button_JP_Text)
      .Field("Button_EN_Text", &LanguageSetUI::Button_EN_Text)
      .Field("SubmitCanvasGroup", &LanguageSetUI::SubmitCanvasGroup)
      .Field("SelectColor", &LanguageSetUI::SelectColor)
      .Method("PushButton_JP", &LanguageSetUI::PushButton_JP)
      .Method("PushButton_EN", &LanguageSetUI::PushButton_EN)
      .Method("SubmitPush_Down", &LanguageSetUI::SubmitPush_Down)
      .Method("SubmitPush_Up", &LanguageSetUI::SubmitPush_Up);
}

void LanguageSetUI::OnCreate() { WayOn::WaitsWhileShown(*this, Self()); }

void LanguageSetUI::Choose(ConfigHolder::SetLanguage language) {
  MainUI::ButtonSE1();
  // Set before the texts below are looked up, because the lookup reads the language from the
  // config.
  ConfigHolder::Instance->setlanguage = language;
  ConfigHolder::Instance->ConfigSave();

  SubmitText->Text = MainManager::LanguageTextSearch2(kConfirmText);
  SubmitCanvasGroup->Alpha = 0;
  // The entrance starts at double height and fully transparent; the frame step brings both to
  // normal.
  SubmitButton->SetScale({1, 2});
  SubmitButton->SetActive(true);

  const bool japanese = language == ConfigHolder::SetLanguage::Japanese;
  Button_JP_image->Color = Button_JP_Text->Color = japanese ? SelectColor : kWhite;
  Button_EN_image->Color = Button_EN_Text->Color = japanese ? kWhite : SelectColor;
  MainUI::Instance->LanguageTextSet();
}

void LanguageSetUI::SubmitPush_Down() {
  isSubmitPush = true;
  MainUI::ButtonSE3();
}

void LanguageSetUI::OnFrame() {
  if (SubmitPushTime.Advance(isSubmitPush, kHoldSeconds)) Submit();
  SubmitFill->FillAmount = SubmitPushTime.Fill(kHoldSeconds);
  if (!SubmitButton->IsActiveSelf()) return;
  // Ten units a real second: the height from 2 to 1 and the alpha from 0 to 1 both take a tenth of
  // a second.
  const float step = kEntranceSpeed * Time::RealDelta();
  SubmitButton->SetScale(MoveToward(SubmitButton->Scale(), {1, 1}, step));
  SubmitCanvasGroup->Alpha = MoveToward(SubmitCanvasGroup->Alpha, 1, step);
}

void LanguageSetUI::Submit() {
  MainUI::ButtonSE2();
  isSubmitPush = false;
  SubmitPushTime.Reset();
  Prefs::SetInt("FirstLanguageSet", 1);
  Self().Destroy();
}
