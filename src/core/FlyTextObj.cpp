#include "core/FlyTextObj.h"

#include "core/FlyTextCanvas.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiText.h"

namespace {

/// Canvas units per second; the message canvas lies in the world, where this is 0.15.
constexpr float kRiseSpeed = 30;

}  // namespace

void FlyTextObj::OnCreate() {
  Rect = Require<UiRect>();
  text = Require<UiText>();
  text->Color = kClearWhite;
}

void FlyTextObj::Show(std::string_view message, Color color, float seconds) {
  Rect->Position = _vec;
  text->Text = message;
  text->Color = color;
  ElaseTime = seconds;
}

void FlyTextObj::OnFrame() {
  MoveDis += Time::Delta();
  Rect->Position = {0, kRiseSpeed * MoveDis};
  ElaseTime -= Time::Delta();
  if (!Time::HasRunOut(ElaseTime)) return;
  FlyTextCanvas::Instance->BeforeString.clear();
  Self().Destroy();
}
