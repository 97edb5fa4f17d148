#include "core/FlyTextObj.h"

#include "core/FlyTextCanvas.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiText.h"

namespace {

/// Units of the message canvas, which lies in the world, per second.
constexpr float kRiseSpeed = 0.15f;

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
  if (ElaseTime > 0) return;
  FlyTextCanvas::Instance->BeforeString.clear();
  Self().Destroy();
}
