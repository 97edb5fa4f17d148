/*
 * Recomputes the camera's size and viewport every frame from the screen's shape against the
 * reference shape.
 */
#include "core/CameraScript.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

void CameraScript::Describe(Schema<CameraScript>& schema) {
  schema.Field("width", &CameraScript::width)
      .Field("height", &CameraScript::height)
      .Field("pixelPerUnit", &CameraScript::pixelPerUnit);
}

void CameraScript::OnCreate() { cam = Require<Camera>(); }

void CameraScript::OnFrame() {
  // A 1080 by 2400 screen gives 2.22 / 1.78 = 1.25, so the half height grows from 3.2 to 4; a
  // square one gives 0.56, which becomes the viewport's width.
  const float tallness = (Screen::Size().Y / Screen::Size().X) / (height / width);
  cam->OrthographicSize = height * 0.5f / pixelPerUnit * std::max(tallness, 1.0f);
  cam->Viewport = Rect::Around({0.5f, 0.5f}, {std::min(tallness, 1.0f), 1});
}
