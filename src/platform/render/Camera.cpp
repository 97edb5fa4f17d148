/*
 * Lists enabled cameras in the render world, where the main one is looked up, and works out which
 * part of the world each one sees.
 */
#include "platform/render/Camera.h"

#include "platform/input/Input.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Schema.h"

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("OrthographicSize", &Camera::OrthographicSize).Field("IsMain", &Camera::IsMain);
}

Ref<Camera> Camera::Main() {
  // If several are marked main, the earliest in the list wins.
  for (Camera* camera : RenderWorld::Current().Cameras) {
    if (camera->IsMain) return camera;
  }
  return {};
}

Rect Camera::PixelViewport() const { return {Viewport.Min * Screen::Size(), Viewport.Max * Screen::Size()}; }

Rect Camera::View() const { return ViewFrom(Position(), OrthographicSize); }

Rect Camera::DrawnView() const {
  return ViewFrom(Self().DrawnTransform().Origin, DrawnSize.Drawn(OrthographicSize, Self().IsSnapped()));
}

Rect Camera::ViewFrom(Vec2 centre, float orthographicSize) const {
  const Vec2 pixels = PixelViewport().Size();
  // The height is twice the orthographic size and the width follows the viewport's shape: 1600 by
  // 800 pixels at size 3.5 show 14 by 7 units.
  return Rect::Around(centre, pixels * (2 * orthographicSize / pixels.Y));
}

void Camera::OnEnable() { RenderWorld::Current().Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderWorld::Current().Cameras, this); }
