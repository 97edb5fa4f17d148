/*
 * Shows a tinted sprite and hides it after a real-time countdown; a new call replaces the colour
 * and the time left.
 */
#include "core/ScreenEffectManager.h"

#include "platform/render/SpriteRenderer.h"

void ScreenEffectManager::OnCreate() {
  if (!Instance.Claim(*this)) return;
  Basic = Require("Basic");
  Basic_Ren = Basic->Require<SpriteRenderer>();
}

void ScreenEffectManager::ScreenEffect_Basic(float SetEffectTime, Color SetColor) {
  Basic_Ren->Tint = SetColor;
  EffectTime = SetEffectTime;
  Basic->SetActive(true);
}

void ScreenEffectManager::OnFrame() {
  // After the sprite is hidden, later frames stop here.
  if (Time::HasRunOut(EffectTime)) return;
  EffectTime -= Time::RealDelta();
  if (Time::HasRunOut(EffectTime)) EffectAllElase();
}
