/*
 * Answers questions in touch units by converting to and from the pixels that `Layout` and
 * `Interface` work in.
 */
#include "platform/widgets/Ui.h"

#include "platform/input/Input.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/UiRect.h"

Rect Ui::ScreenRect(const Object& object) {
  const Rect pixels = Layout::OnScreen(object).Bounds();
  return {pixels.Min / Screen::PointerScale(), pixels.Max / Screen::PointerScale()};
}

Ref<Object> Ui::HitAt(Vec2 point) {
  const PressTarget* target = Interface::Current().Pick(point * Screen::PointerScale());
  return target ? &target->Self() : nullptr;
}

void Ui::CentreOn(Object& object, const Object& target) {
  const Placement parent = Layout::OnScreen(*object.Parent());
  UiRect& rect = *object.Require<UiRect>();
  // `PlaceIn` includes the present position, so only the difference is added: from (10, 0) to (50,
  // 20) adds (40, 20). The object must have a parent.
  rect.Position += parent.ToLocal(Layout::OnScreen(target).Bounds().Centre()) - rect.PlaceIn(parent.Area);
}
