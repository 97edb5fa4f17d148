/*
 * Plays a flipbook once on an image: EffectPlay rewinds and shows it, and each frame advances it
 * until the flipbook reports its end, which hides the image.
 */
#include "core/ImageAnim.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"

namespace {

constexpr float kFadeRate = 4;

}  // namespace

void ImageAnim::Describe(Schema<ImageAnim>& schema) { schema.Include(&ImageAnim::Pictures); }

void ImageAnim::OnCreate() {
  image = Require<UiImage>();
  image->SetEnabled(false);
}

void ImageAnim::EffectPlay() {
  // The last play left the colour faded, so each play starts from white again.
  image->Color = kWhite;
  image->Sprite = Pictures.SpriteList.at(0);
  image->SetEnabled(true);
  Pictures.SpriteAnimCount = 0;
  Pictures.SpriteAnimNum = 0;
  OnEffecting = true;
}

void ImageAnim::OnFrame() {
  if (!OnEffecting) return;
  const Flipbook::Step step = Pictures.Advance(image->Sprite);
  if (step == Flipbook::Step::Turned) image->Color = Lerp(image->Color, kClearWhite, kFadeRate * Time::RealDelta());
  if (step == Flipbook::Step::Ended) {
    OnEffecting = false;
    image->SetEnabled(false);
  }
}
