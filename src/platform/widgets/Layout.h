#pragma once

#include "platform/widgets/PressTarget.h"

/// Walks the objects of a canvas. Nothing is kept between walks, so a changed field shows at once.
namespace Layout {

/// Where an object lies on the screen, in pixels.
Placement OnScreen(const Object& object);

/// Draws an object that lies at `placement`, and those under it that have no canvas of their own.
void Draw(const Object& object, const Placement& placement, Surface& surface);

/// What an object that lies at `placement` and those under it that have no canvas of their own draw over, in the
/// draw list's plane, or nothing.
std::optional<Rect> DrawnArea(const Object& object, const Placement& placement);

/// The frontmost of the same objects that would take a press at a point, or null.
PressTarget* Pick(const Object& object, const Placement& placement, Vec2 point);

/// Where an object lies within its parent.
Placement Within(const Placement& parent, const Object& object);

}  // namespace Layout
