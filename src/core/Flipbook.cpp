/*
 * Steps through a list of pictures, one call of `Advance` per frame.
 */
#include "core/Flipbook.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Schema.h"

void Flipbook::Describe(Schema<Flipbook>& schema) {
  schema.Field("SpriteList", &Flipbook::SpriteList).Field("AnimFrameCount", &Flipbook::AnimFrameCount);
}

Flipbook::Step Flipbook::Advance(Asset<Sprite>& shown) {
  ++SpriteAnimCount;
  // With 5 frames a picture, the fifth call turns the page. The restart frame already counts
  // towards the first picture. An empty list ends at every call and writes nothing.
  if (SpriteAnimNum >= std::ssize(SpriteList)) {
    SpriteAnimNum = 0;
    return Step::Ended;
  }
  if (SpriteAnimCount < static_cast<float>(AnimFrameCount)) return Step::Held;
  shown = SpriteList[SpriteAnimNum++];
  SpriteAnimCount = 0;
  return Step::Turned;
}
