/*
 * Steps a flipbook into the sprite renderer's picture each frame, and holds the current picture
 * while time is stopped.
 */
#include "core/SpriteAnim.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

void SpriteAnim::Describe(Schema<SpriteAnim>& schema) { schema.Include(&SpriteAnim::Pictures); }

void SpriteAnim::OnCreate() { Ren = Require<SpriteRenderer>(); }

void SpriteAnim::OnFrame() {
  if (!Time::IsStopped()) Pictures.Advance(Ren->Picture);
}
