/*
 * Fits a picture into the camera's view each frame, always working from the full-size Home, so the
 * shrinking never builds up.
 */
#include "world/story/Closeup.h"

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"

void Closeup::Describe(Schema<Closeup>& schema) { schema.Field("Radius", &Closeup::Radius); }

void Closeup::OnCreate() { Home = Self().LocalPosition(); }

void Closeup::OnFrame() {
  const Rect view = Camera::Main()->View();
  const Vec2 offset = Self().Parent()->Position() + Home - view.Centre();
  const float room = view.Size().Y / 2;
  // At most 1: with room 5, offset.Y 6 and Radius 1 it is 5/7, which puts the top, 7 * 5/7, on the
  // view's edge.
  const float scale = room / std::max(room, offset.Y + Radius);
  Self().SetPosition(view.Centre() + offset * scale);
  Self().SetScale({scale, scale});
  if (const Ref<ParticleSystem> particles = Self().Get<ParticleSystem>()) particles->StartSize = scale;
}
