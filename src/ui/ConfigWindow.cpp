/*
 * Runs the settings window of MainUI, with its switches, language button and sliders.
 * FindConfigParts looks up the widgets and has to run before the other methods touch them.
 * ConfigHolder keeps the values: a button changes one there, and SettingToggled then redraws the
 * window from it and saves. Sliders write their value and count text as they move but do not save;
 * that is left to closing the window.
 */
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiSlider.h"
#include "platform/widgets/UiText.h"
#include "ui/MainUI.h"

namespace {

using Language = ConfigHolder::SetLanguage;

// Rows of the mod sheet.
constexpr int kMusicLabel = 63;
// These numbers follow the order of the sheet's rows, so a row inserted above them shifts every
// label.
constexpr int kEffectsLabel = 64;
constexpr int kGraphicsLabel = 65;
constexpr int kMoveInvertLabel = 66;
constexpr int kAimInvertLabel = 67;
constexpr int kCloseLabel = 68;
constexpr int kDeadMarginLabel = 69;
constexpr int kHoldTimeLabel = 70;

// Ten steps a second make hold times move by 0.1 seconds.
constexpr float kHoldStepsPerSecond = 10;

constexpr Color kOnColor{1, 0.97f, 0.86f, 1};
constexpr Color kOffColor{0.47f, 0.5f, 0.66f, 1};

/// Writes a switch's state, and lights its well when it is on.
void ShowSwitch(UiText& state, bool on) {
  state.Text = on ? "ON" : "OFF";
  state.Color = on ? kOnColor : kOffColor;
  // The text's parent has to contain an object named Lit, which is shown only while the switch is
  // on.
  state.Self().Parent()->Require("Lit")->SetActive(on);
}

// Whatever is not Japanese is named English here; LanguageTextSet checks the value first for that
// reason.
const char* LanguageName(Language language) { return language == Language::Japanese ? "日本語" : "English"; }
std::string HoldTimeText(float seconds) { return Concat(seconds, "Sec"); }

/// Reads a slider as a whole number, and shows that.
float TakeWhole(const UiSlider& slider, UiText& count) {
  // Rounds down, so 7.9 gives 7 and -3.2 gives -4. The slider itself is not moved to the whole
  // number.
  const float value = std::floor(slider.Value);
  count.Text = Concat(value);
  return value;
}

/// A slider sets whole decibels.
void SetVolume(std::string_view parameter, float volume) {
  // The rounding is applied after the conversion to decibels, so a result of -12.3 is sent as -13.
  Audio::SetParameter(parameter, std::floor(ConfigHolder::Decibels(volume)));
}

Ref<UiSlider> FindSlider(Object& root, std::string_view name, const ConfigHolder::Range& range) {
  const Ref<UiSlider> slider = root.Require<UiSlider>(name);
  // The limits come from ConfigHolder, whatever the scene has set. The value is filled in later by
  // SettingReload.
  slider->Min = range.Min;
  slider->Max = range.Max;
  return slider;
}

}  // namespace

// Binds the handlers of this window only. Its widgets are not bound by name here but looked up in
// FindConfigParts.
void MainUI::DescribeConfig(Schema<MainUI>& schema) {
  schema.Method("ConfigButtonPush", &MainUI::ConfigButtonPush)
      .Method("ConfigCloseButtonPush", &MainUI::ConfigCloseButtonPush)
      .Method("GraphicSettingButtonPush", &MainUI::GraphicSettingButtonPush)
      .Method("MoveInvertButtonPush", &MainUI::MoveInvertButtonPush)
      .Method("AimInvertButtonPush", &MainUI::AimInvertButtonPush)
      .Method("SetLanguageButtonPush", &MainUI::SetLanguageButtonPush)
      .Method("BGMSliderMove", &MainUI::BGMSliderMove)
      .Method("SESliderMove", &MainUI::SESliderMove)
      .Method("DeadMaginSliderMove", &MainUI::DeadMaginSliderMove)
      .Method("SubmitTimeSliderMove", &MainUI::SubmitTimeSliderMove);
}

void MainUI::FindConfigParts() {
  // Found first, because the paths below are relative to it.
  ConfigWindow = Require("ConfigWindow");
  ConfigTitleText = ConfigWindow->Require<UiText>("Config_Root/Title");
  ConfigCloseText = ConfigWindow->Require<UiText>("Config_Root/Button_Close/Button_CloseText");

  Object& root = *ConfigWindow->Require("Config_Root/ButtonRoot");
  const auto toggleText = [&](std::string_view name, std::string_view part) {
    // The name appears three times in the path: "Graphic" with "_Text" gives
    // B_Graphic_Root/Button_Graphic/Button_Graphic_Text. A switch that is renamed in the scene has
    // to change in all three places.
    return root.Require<UiText>(Concat("B_", name, "_Root/Button_", name, "/Button_", name, part));
  };
  GraphicText = toggleText("Graphic", "_Text");
  GraphicSettingText = toggleText("Graphic", "_SettingText");
  MoveInvertText = toggleText("MoveInvert", "_Text");
  MoveInvertSettingText = toggleText("MoveInvert", "_SettingText");
  AimInvertText = toggleText("AimInvert", "_Text");
  AimInvertSettingText = toggleText("AimInvert", "_SettingText");
  LanguageSettingText = toggleText("Language", "_SettingText");

  BGM_Text = root.Require<UiText>("BGM_Text");
  BGM_Slider = FindSlider(root, "BGM_Slider", ConfigHolder::kMusicVolume);
  BGM_CountText = root.Require<UiText>("BGM_Slider/BGM_CountText");
  SE_Text = root.Require<UiText>("SE_Text");
  SE_Slider = FindSlider(root, "SE_Slider", ConfigHolder::kEffectVolume);
  SE_CountText = root.Require<UiText>("SE_Slider/SE_CountText");
  DeadMaginText = root.Require<UiText>("DeadMagin_Text");
  DeadMaginSlider = FindSlider(root, "DeadMagin_Slider", ConfigHolder::kDeadMargin);
  DeadMaginCountText = root.Require<UiText>("DeadMagin_Slider/DeadMagin_CountText");
  SubmitTimeText = root.Require<UiText>("SubmitTime_Text");
  SubmitTimeSlider = FindSlider(root, "SubmitTime_Slider", ConfigHolder::kHoldTime);
  SubmitTimeCountText = root.Require<UiText>("SubmitTime_Slider/SubmitTime_Count");
}

void MainUI::ConfigLabelsReload() {
  // The texts are copied into the widgets, so a change of language shows on these labels only once
  // this has run again.
  BGM_Text->Text = MainManager::LanguageTextSearch(kMusicLabel);
  SE_Text->Text = MainManager::LanguageTextSearch(kEffectsLabel);
  GraphicText->Text = MainManager::LanguageTextSearch(kGraphicsLabel);
  MoveInvertText->Text = MainManager::LanguageTextSearch(kMoveInvertLabel);
  AimInvertText->Text = MainManager::LanguageTextSearch(kAimInvertLabel);
  DeadMaginText->Text = MainManager::LanguageTextSearch(kDeadMarginLabel);
  SubmitTimeText->Text = MainManager::LanguageTextSearch(kHoldTimeLabel);
  ConfigCloseText->Text = MainManager::LanguageTextSearch(kCloseLabel);
}

void MainUI::ConfigButtonPush() {
  // A second press while the window is open does nothing, not even a sound.
  if (ConfigWindowPop) return;
  ButtonSE1();
  // Calls off a restart hold that is under way, so that it does not carry on behind the window.
  RestartButtonPush = false;
  RestartButtonPushTime.Reset();
  ConfigWindow->SetActive(true);
  ConfigWindowPop = true;
}

void MainUI::ConfigCloseButtonPush() {
  if (ConfigWindowPop) {
    ButtonSE2();
    ConfigWindow->SetActive(false);
    ConfigWindowPop = false;
  }
  // This save is what keeps the slider changes, as their handlers only write to ConfigHolder. It
  // runs even if the window was not open.
  ConfigHolder::Instance->ConfigSave();
}

void MainUI::SettingReload() {
  // Reads ConfigHolder and never the widgets, so a setting has to be changed there before this is
  // called.
  const ConfigHolder& config = *ConfigHolder::Instance;
  ShowSwitch(*GraphicSettingText, config.GraphicQuality);
  ShowSwitch(*MoveInvertSettingText, config.MoveInvert);
  ShowSwitch(*AimInvertSettingText, config.AimInvert);
  LanguageSettingText->Text = LanguageName(config.setlanguage);
  BGM_Slider->Value = config.BGM_volume;
  BGM_CountText->Text = Concat(config.BGM_volume);
  SE_Slider->Value = config.SE_volume;
  SE_CountText->Text = Concat(config.SE_volume);
  DeadMaginSlider->Value = config.DeadMagin;
  DeadMaginCountText->Text = Concat(config.DeadMagin);
  SubmitTimeSlider->Value = config.FillButtonSubmitTime;
  SubmitTimeCountText->Text = HoldTimeText(config.FillButtonSubmitTime);
}

void MainUI::LanguageTextSet() {
  const Language language = ConfigHolder::Instance->setlanguage;
  // Any other value leaves the text as it is.
  if (language == Language::Japanese || language == Language::English) {
    LanguageSettingText->Text = LanguageName(language);
  }
}

// Callers change the setting first; the redraw and the save both take it from ConfigHolder.
void MainUI::SettingToggled() {
  ButtonSE1();
  SettingReload();
  ConfigHolder::Instance->ConfigSave();
}

void MainUI::GraphicSettingButtonPush() {
  // Goes through a setter, where the two invert switches write their field directly.
  ConfigHolder::Instance->SetGraphicQuality(!ConfigHolder::Instance->GraphicQuality);
  SettingToggled();
}

void MainUI::MoveInvertButtonPush() {
  ConfigHolder::Instance->MoveInvert = !ConfigHolder::Instance->MoveInvert;
  SettingToggled();
}

void MainUI::AimInvertButtonPush() {
  ConfigHolder::Instance->AimInvert = !ConfigHolder::Instance->AimInvert;
  SettingToggled();
}

void MainUI::SetLanguageButtonPush() {
  // A reference, so the assignment below changes the stored setting itself.
  Language& language = ConfigHolder::Instance->setlanguage;
  language = language == Language::Japanese ? Language::English : Language::Japanese;
  SettingToggled();
  // Comes after the language is changed, so that the interface is reloaded in the new one.
  UI_Reload();
}

void MainUI::BGMSliderMove() {
  // The whole number is stored first, and the volume is then set from that, so sound and count
  // text agree.
  ConfigHolder::Instance->BGM_volume = TakeWhole(*BGM_Slider, *BGM_CountText);
  SetVolume("bgm_volume", ConfigHolder::Instance->BGM_volume);
}

void MainUI::SESliderMove() {
  // Works as the music slider does, on the parameter for effects.
  ConfigHolder::Instance->SE_volume = TakeWhole(*SE_Slider, *SE_CountText);
  SetVolume("se_volume", ConfigHolder::Instance->SE_volume);
}

void MainUI::DeadMaginSliderMove() {
  // Nothing is applied here beyond storing the value and showing it.
  ConfigHolder::Instance->DeadMagin = TakeWhole(*DeadMaginSlider, *DeadMaginCountText);
}

void MainUI::SubmitTimeSliderMove() {
  // Rounds down to a tenth, where TakeWhole would drop the fraction: 0.57 becomes 5.7, then 5,
  // then 0.5 seconds. Values below 0.1 would come out as 0, so the lower limit of the range
  // matters here.
  const float seconds = std::floor(SubmitTimeSlider->Value * kHoldStepsPerSecond) / kHoldStepsPerSecond;
  ConfigHolder::Instance->FillButtonSubmitTime = seconds;
  SubmitTimeCountText->Text = HoldTimeText(seconds);
}
