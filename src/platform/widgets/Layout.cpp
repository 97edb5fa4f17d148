/*
 * Turns a tree of objects into placements and walks it to draw it, measure it or find what a
 * finger meets. On the way down, `Within` makes a child's placement from its parent's, and the
 * widgets of the object then adjust it. A child that is inactive or has its own canvas is left out
 * with everything under it. `Draw` goes from parent to child and from first to last, so `Pick`
 * goes the opposite way to meet the frontmost first.
 */
#include "platform/widgets/Layout.h"

#include <type_traits>

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/UiRect.h"

namespace {

/// A walk asks this of every component that it passes, so it casts only to what derives from a widget.
template <class Kind, class Visit>
void ForEach(const Object& object, Visit visit) {
  for (const auto& component : object.Components()) {
    // A disabled widget neither arranges, draws nor takes presses, but the walks still go on to
    // the object's children.
    Widget* widget = component->AsWidget();
    if (!widget || !widget->IsEnabled()) continue;
    if constexpr (std::is_same_v<Kind, Widget>) {
      visit(*widget);
    } else if (auto* kind = dynamic_cast<Kind*>(widget)) {
      visit(*kind);
    }
  }
}

/// The component of a class from which none derives, found by its class alone.
template <class Kind>
Kind* Find(const Object& object) {
  static_assert(std::is_final_v<Kind>, "what another class derives from is found by a cast");
  for (const auto& component : object.Components()) {
    if (&component->Type() == &TypeOf<Kind>()) return static_cast<Kind*>(component.get());
  }
  return nullptr;
}

// Asking for the child's own flag is enough, since a walk from above has already stopped at an
// inactive parent.
bool BelongsToParentCanvas(const Object& child) { return child.IsActiveSelf() && !Find<Canvas>(child); }

// In canvas units around the middle: 1440 by 2560 pixels at a scale of 2 reach from (-360, -640)
// to (360, 640).
Rect WholeScreen() { return Rect::Around({}, Screen::Size() / Canvas::Scale()); }

Affine ScreenTransform() { return Affine::From(Screen::Size() / 2, 0, {Canvas::Scale(), Canvas::Scale()}); }

bool IsUnderCanvas(const Object& object) {
  const Ref<Object> parent = object.Parent();
  return parent && (Find<Canvas>(*parent) || IsUnderCanvas(*parent));
}

}  // namespace

Placement Layout::Within(const Placement& parent, const Object& object) {
  Placement placement = parent;
  // Outside the world, an object's own position is ignored and its `UiRect` alone places it.
  Vec2 place = parent.InWorld ? object.LocalPosition() * kPixelsPerUnit : Vec2{};
  if (const UiRect* rect = Find<UiRect>(object)) {
    const Rect outer = rect->FullScreen ? WholeScreen() : parent.Area;
    // Drops the parents' movement, angle and scale, while their clip and tint still hold.
    if (rect->FullScreen) placement.Transform = ScreenTransform();
    place += rect->PlaceIn(outer);
    placement.Area = rect->AreaIn(outer);
  } else {
    // The area is always given around the pivot. A parent's area from (0, 0) to (100, 40) gives a
    // place of (50, 20) and an area from (-50, -20) to (50, 20), which is the same spot.
    place += parent.Area.Centre();
    placement.Area = Rect::Around({}, parent.Area.Size());
  }
  placement.Transform = placement.Transform * Affine::From(place, object.LocalAngle(), object.Scale());
  // Comes last, as widgets read the finished area. What they change reaches the children, and
  // those that set their children's rectangles do so before these are placed.
  ForEach<Widget>(object, [&](Widget& widget) { widget.Arrange(placement); });
  return placement;
}

Placement Layout::OnScreen(const Object& object) {
  // Climbs to the topmost object and places each one on the way back, so the ancestors' `Arrange`
  // runs on every call.
  if (IsUnderCanvas(object)) return Within(OnScreen(*object.Parent()), object);
  const Rect column = Rect::Around({}, {Canvas::kReferenceSize.X, WholeScreen().Size().Y});
  return Within({.Transform = ScreenTransform(), .Area = column}, object);
}

void Layout::Draw(const Object& object, const Placement& placement, Surface& surface) {
  if (placement.Tint.A <= 0) return;
  // Set anew for each object, since the subtree of an earlier sibling may have left its own clip
  // in the list.
  surface.List.SetClip(placement.Clip);
  ForEach<Widget>(object, [&](Widget& widget) { widget.Draw(placement, surface); });
  for (const Object* child : object.Children()) {
    if (BelongsToParentCanvas(*child)) Draw(*child, Within(placement, *child), surface);
  }
}

std::optional<Rect> Layout::DrawnArea(const Object& object, const Placement& placement) {
  std::optional<Rect> area;
  const auto add = [&](const std::optional<Rect>& more) {
    if (more) area = area ? area->Including(*more) : *more;
  };
  if (placement.Tint.A <= 0) return area;
  ForEach<Widget>(object, [&](Widget& widget) {
    // Widgets answer in their own units, while children's areas come back already converted.
    if (const std::optional<Rect> drawn = widget.DrawnArea(placement)) add(placement.Transform.Bounds(*drawn));
  });
  for (const Object* child : object.Children()) {
    if (BelongsToParentCanvas(*child)) add(DrawnArea(*child, Within(placement, *child)));
  }
  return area;
}

PressTarget* Layout::Pick(const Object& object, const Placement& placement, Vec2 point) {
  if (!placement.TakesPresses || (placement.Clip && !placement.Clip->Contains(point))) return nullptr;
  // Children are not held to their parent's area: one that sticks out can still be pressed.
  for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
    if (!BelongsToParentCanvas(**child) || (*child)->IsDestroyed()) continue;
    if (PressTarget* target = Pick(**child, Within(placement, **child), point)) return target;
  }

  // The bounds rule out a widget that is scaled flat, for which every point would be its pivot.
  PressTarget* target = nullptr;
  // The bounds are upright, so a turned widget also needs the exact test in its own units.
  if (placement.Bounds().Contains(point) && placement.Area.Contains(placement.ToLocal(point))) {
    ForEach<PressTarget>(object, [&](PressTarget& found) { target = &found; });
  }
  return target;
}
