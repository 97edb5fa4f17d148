#pragma once

#include "platform/scene/Object.h"

/// Questions about the canvases as they lie now, measured as touches are: on a screen 720 wide, from the lower left.
namespace Ui {

/// The rectangle that an object of a canvas takes up.
Rect ScreenRect(const Object& object);

/// The object that would take a press at a point, or nothing.
Ref<Object> HitAt(Vec2 point);

/// Moves an object that has a `UiRect` so that its pivot lies on the middle of another, under whatever parents.
void CentreOn(Object& object, const Object& target);

}  // namespace Ui
