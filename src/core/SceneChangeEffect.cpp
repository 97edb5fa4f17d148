/*
 * Moves a randomly picked picture across the interface to hide a change of map, and fades a flash
 * over it. SceneChangeEffecting sets the wipe up and the frame step moves it: in from one side, a
 * stop at 0 until the caller sets EffectEnd, then out on the other side.
 */
#include "core/SceneChangeEffect.h"

#include "platform/math/Random.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"

namespace {

constexpr float kClearDistance = 2500;
constexpr float kCoverDistance = 100;

/// The share of the way out after which nothing of a wipe is seen.
constexpr float kGoneShare = 0.95f;
constexpr float kFaintestFlash = 0.01f;

}  // namespace

void SceneChangeEffect::Describe(Schema<SceneChangeEffect>& schema) {
  schema.Method("StartFade", &SceneChangeEffect::StartFade);
}

void SceneChangeEffect::OnCreate() {
  if (!Instance.Claim(*this)) return;
  for (Object* picture : Require("EffectGroup1")->Children()) EffectGroup1List.emplace_back(picture);
  FlashObj = Require("EffectGroup2/Effect1");
  FlashImage = FlashObj->Require<UiImage>();
}

/// The second of black is counted from the end of the first frame, however long that took.
Routine SceneChangeEffect::StartFade() {
  ScreenFlash(kBlack, 0.5f, 10);
  co_await EndOfFrame();
  // This replaces the ten seconds set above, which only had to outlast the first frame.
  ScreenFlash(kBlack, 0.5f, 1);
}

void SceneChangeEffect::OnFrame() {
  if (SetEffect) MoveWipe();
  if (FlashObj->IsActiveSelf()) FadeFlash();
}

void SceneChangeEffect::SceneChangeEffecting(bool SetMoveUp) {
  // A wipe still under way is put away first, or its picture would stay active once SetEffect
  // points to another.
  if (SetEffect) PutWipeAway();
  EffectEnd = false;
  MoveUp = SetMoveUp;
  // Moving up runs from -2500 past -100 to 2500; moving down mirrors the signs.
  const float way = MoveUp ? 1 : -1;
  BeforePos = -way * kClearDistance;
  WaitPos = -way * kCoverDistance;
  AfterPos = way * kClearDistance;

  // The frame step moves the wipe that is set: it is set once it is whole.
  const Ref<Object> wipe = Random::Pick(EffectGroup1List);
  const Ref<UiRect> rect = wipe->Require<UiRect>();
  rect->Position = {0, BeforePos};
  SetEffectRect = rect;
  SetEffect = wipe;
  EffectWaiting = true;
  SetEffect->SetActive(true);
}

Routine SceneChangeEffect::Cover(bool moveUp) {
  SceneChangeEffecting(moveUp);
  while (EffectWaiting) co_await EndOfFrame();
}

void SceneChangeEffect::MoveWipe() {
  Vec2& position = SetEffectRect->Position;
  position = MoveToward(position, {0, EffectEnd ? AfterPos : 0}, EffectSpeed * Time::RealDelta());
  const auto hasPassed = [&](float mark) { return MoveUp ? position.Y >= mark : position.Y <= mark; };
  // The caller is freed 100 units short of the centre: 2400 units at 2000 a second, so after about
  // 1.2 s.
  if (hasPassed(WaitPos)) EffectWaiting = false;
  if (hasPassed(kGoneShare * AfterPos)) PutWipeAway();
}

void SceneChangeEffect::PutWipeAway() {
  EffectEnd = false;
  SetEffect->SetActive(false);
  SetEffectRect->Position = {0, BeforePos};
  SetEffect = nullptr;
}

void SceneChangeEffect::ScreenFlash(Color SetColor, float SetElaseSpeed, float SetFlashFadeWaitTime) {
  FlashImage->Color = SetColor;
  FlashElaseSpeed = SetElaseSpeed;
  FlashFadeWaitTime = SetFlashFadeWaitTime;
  FlashObj->SetActive(true);
}

void SceneChangeEffect::FadeFlash() {
  if (!Time::HasRunOut(FlashFadeWaitTime)) {
    FlashFadeWaitTime -= Time::RealDelta();
    return;
  }
  float& alpha = FlashImage->Color.A;
  // Each frame takes a share of what is left, so alpha nears 0 without landing on it; hence the
  // cut at 0.01.
  alpha = Lerp(alpha, 0.0f, Time::RealDelta() * FlashElaseSpeed);
  if (alpha <= kFaintestFlash) FlashObj->SetActive(false);
}
