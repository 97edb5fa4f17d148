/*
 * Drives the charge ring from a reading passed in on each call: it grows and lights up while
 * charging, and swells and fades otherwise. ChargeRingGet must come first, as it finds the objects
 * that the other methods use, and it ends in the reset state.
 */
#include "player/ChargeDial.h"

#include "platform/Concat.h"
#include "platform/render/SpriteRenderer.h"

namespace {

/// Per second, for both its size and its colours.
constexpr float kRate = 5;

void FadeToward(SpriteRenderer& renderer, Color color) {
  // Covers a share of the remaining gap, a tenth at 0.02 seconds, so the fade slows toward its
  // end.
  renderer.Tint = Lerp(renderer.Tint, color, kRate * Time::Delta());
}

void GrowToward(Object& object, float scale) {
  object.SetScale(MoveToward(object.Scale(), {scale, scale}, kRate * Time::Delta()));
}

}  // namespace

void ChargeDial::ChargeRingGet(Object& player) {
  ChargeRing = player.Require("PlayerUI/ChargeRing");
  ChargeRingRen = ChargeRing->Require<SpriteRenderer>("Ring");
  ChargeRingCheckRen = ChargeRing->Require<SpriteRenderer>("RingIconCheck");
  for (int i = 0; i <= kMarks; ++i) {
    ChargeRingIconRootList[i] = ChargeRing->Require(Concat("RingIconRoot", i));
    ChargeRingIconRenList[i] = ChargeRingIconRootList[i]->Require<SpriteRenderer>("RingIcon0");
  }
  ChargeRingReset();
}

void ChargeDial::ChargeRingReset() {
  ChargeRing->SetScale({});
  ChargeRingRen->Tint = ChargeRingCheckRen->Tint = kClearWhite;
  for (const Ref<SpriteRenderer>& icon : ChargeRingIconRenList) icon->Tint = kClearWhite;
  // Needed when the highest level changes: mark 3 is turned to -270 with four levels, but with
  // three it is expected at the top and not turned again.
  for (const Ref<Object>& holder : ChargeRingIconRootList) holder->SetLocalAngle(0);
}

void ChargeDial::ChargeRingAnimation(const Reading& charge) {
  if (charge.Charging) {
    Show(charge);
  } else {
    Dissolve();
  }
  // Without levels there is no step to divide the circle into.
  if (charge.MaxLevel <= 0) return;

  // The last level's mark is never turned: it stays at the top, where the circle closes.
  const int step = 360 / charge.MaxLevel;
  for (int i = 1; i < charge.MaxLevel && i <= kMarks; ++i) ChargeRingIconRootList[i]->SetLocalAngle(-i * step);
  // With four levels, level 1 and half of the next give -90 - 45 = -135 degrees.
  ChargeRingIconRootList[0]->SetLocalAngle(-charge.Level * step - charge.Progress * 360 / charge.MaxLevel);
  // Comes after Show, whose fade toward white would otherwise tint the reached marks.
  for (int i = 1; i <= charge.Level && i <= kMarks; ++i) ChargeRingIconRenList[i]->Tint = kChargedColor;
}

void ChargeDial::Show(const Reading& charge) {
  GrowToward(*ChargeRing, 1);
  FadeToward(*ChargeRingRen, kWhite);
  FadeToward(*ChargeRingCheckRen, kWhite);
  for (int i = 1; i <= charge.MaxLevel && i <= kMarks; ++i) FadeToward(*ChargeRingIconRenList[i], kWhite);

  const bool full = charge.Level >= charge.MaxLevel;
  ChargeRingIconRenList[0]->Tint = full ? kClearWhite : kWhite;
  // Overrides the fade toward white above.
  if (full) ChargeRingRen->Tint = kChargedColor;
}

void ChargeDial::Dissolve() {
  GrowToward(*ChargeRing, 2);
  FadeToward(*ChargeRingRen, kClearWhite);
  for (const Ref<SpriteRenderer>& icon : ChargeRingIconRenList) FadeToward(*icon, kClearWhite);
  ChargeRingCheckRen->Tint = kClearWhite;
}
