/*
 * Plays effects on demand through systems that are looked up once in `OnCreate` and then shared by
 * all callers. A particle method picks a system, sets its colour or size where it has one to set,
 * moves it to the position and emits a burst. Those changes stay on the system for the next burst.
 * The tap effect goes another way: it places an image on a canvas and plays its animation.
 */
#include "core/EffectManager.h"

#include "core/ImageAnim.h"
#include "core/MainManager.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Ui.h"
#include "platform/widgets/UiRect.h"

namespace {

// Moves before emitting, so that the burst starts at the new place. The size is whatever the
// system already has.
void EmitAt(ParticleSystem& system, Vec2 position, int count) {
  system.Self().SetPosition(position);
  system.Emit(count);
}

void EmitAt(ParticleSystem& system, Vec2 position, int count, float size) {
  system.StartSize = size;
  EmitAt(system, position, count);
}

/// Nothing for a value that is no element.
Ref<ParticleSystem> SystemFor(EffectManager::Element element, const std::array<Ref<ParticleSystem>, 4>& systems) {
  // A negative element turns into a huge index, so one comparison rejects both ends.
  const auto index = static_cast<size_t>(element);
  return index < systems.size() ? systems[index] : nullptr;
}

}  // namespace

void EffectManager::OnCreate() {
  // When the claim fails, the references below stay empty.
  if (!Instance.Claim(*this)) return;
  ExplosionEffect1 = Require<ParticleSystem>("Explosion1");
  FireExp = Require<ParticleSystem>("ElementEffects/Explosion_Fire");
  PoisonExp = Require<ParticleSystem>("ElementEffects/Explosion_Poison");
  LightningExp = Require<ParticleSystem>("ElementEffects/Explosion_Lightning");
  FreezeExp = Require<ParticleSystem>("ElementEffects/Explosion_Freeze");
  Debuff_Fire = Require<ParticleSystem>("ElementEffects/Debuff_Fire");
  Debuff_Poison = Require<ParticleSystem>("ElementEffects/Debuff_Poison");
  Debuff_Lightning = Require<ParticleSystem>("ElementEffects/Debuff_Lightning");
  Debuff_Freeze = Require<ParticleSystem>("ElementEffects/Debuff_Freeze");
  ItemDropParticle = Require<ParticleSystem>("RarityEffects/ItemPopParticle");
  ItemParticle = Require<ParticleSystem>("RarityEffects/ItemParticle");
  BulletParticle_Circle = Require<ParticleSystem>("BulletEffects/CircleEffect");
  BulletParticle_Square = Require<ParticleSystem>("BulletEffects/SquareEffect");
  BulletParticle_Delta = Require<ParticleSystem>("BulletEffects/DeltaEffect");
  BulletParticle_Star = Require<ParticleSystem>("BulletEffects/StarEffect");
  // This system is optional: `Find` may come back empty, and `BulletParticleEmit_Star2` then does
  // nothing.
  if (const Ref<Object> star = Self().Find("BulletEffects/StarEffect2")) {
    BulletParticle_Star2 = star->Require<ParticleSystem>();
  }

  // Both tagged objects are used at once, so they must exist before this manager is created.
  TapEffectRootCanvas = MainManager::FindTag("TapEffectRoot")->Require<Canvas>();
  TapEffectRect = MainManager::FindTag("TapEffectImage")->Require<UiRect>();
  TapEffect = TapEffectRect->Require<ImageAnim>();
}

void EffectManager::TapEffect1Emit(Vec2 EmitPos) {
  const Vec2 fromMiddle = EmitPos - Ui::ScreenRect(TapEffectRootCanvas->Self()).Centre();
  // The first ratio turns pointer units into screen pixels, and the scale turns those into canvas
  // units: with widths of 1080 and 540 and a scale of 1.5, an offset of 90 becomes 120. The
  // horizontal ratio serves both axes.
  TapEffectRect->Position = fromMiddle * (Screen::Size().X / Screen::PointerSize().X / Canvas::Scale());
  TapEffect->EffectPlay();
}

void EffectManager::Explosion1Emit(Vec2 EmitPos, int EmitCount, float SetSize, Color SetColor) {
  ExplosionEffect1->StartColor = SetColor;
  EmitAt(*ExplosionEffect1, EmitPos, EmitCount, SetSize);
}

void EffectManager::ElementExplosionEmit(Vec2 EmitPos, int EmitCount, float SetSize, Element SetElement) {
  // The order has to match `Element`, whose value is the index.
  const auto system = SystemFor(SetElement, {FireExp, PoisonExp, LightningExp, FreezeExp});
  if (system) EmitAt(*system, EmitPos, EmitCount, SetSize);
}

void EffectManager::ElementDebuffEmit(Vec2 EmitPos, int EmitCount, Element SetElement) {
  const auto system = SystemFor(SetElement, {Debuff_Fire, Debuff_Poison, Debuff_Lightning, Debuff_Freeze});
  if (system) EmitAt(*system, EmitPos, EmitCount);
}

void EffectManager::ItemDropParticleEmit(Vec2 EmitPos, int EmitCount, int SetRarity) {
  ItemDropParticle->StartColor = MainManager::RarityColor(static_cast<float>(SetRarity));
  EmitAt(*ItemDropParticle, EmitPos, EmitCount, RaritySizeGet(SetRarity));
}

void EffectManager::ItemParticleEmit(Vec2 EmitPos, int EmitCount, int SetRarity) {
  ItemParticle->StartColor = MainManager::RarityColor(static_cast<float>(SetRarity));
  // Unlike the drop effect, this one keeps the system's own size.
  EmitAt(*ItemParticle, EmitPos, EmitCount);
}

void EffectManager::BulletParticleEmit_Circle(Vec2 EmitPos, int EmitCount) {
  EmitAt(*BulletParticle_Circle, EmitPos, EmitCount);
}

void EffectManager::BulletParticleEmit_Square(Vec2 EmitPos, int EmitCount) {
  EmitAt(*BulletParticle_Square, EmitPos, EmitCount);
}

void EffectManager::BulletParticleEmit_Delta(Vec2 EmitPos, int EmitCount) {
  EmitAt(*BulletParticle_Delta, EmitPos, EmitCount);
}

void EffectManager::BulletParticleEmit_Star(Vec2 EmitPos, int EmitCount, float Size) {
  EmitAt(*BulletParticle_Star, EmitPos, EmitCount, Size);
}

void EffectManager::BulletParticleEmit_Star2(Vec2 EmitPos, int EmitCount, float Size) {
  if (BulletParticle_Star2) EmitAt(*BulletParticle_Star2, EmitPos, EmitCount, Size);
}

// Size grows in steps with rarity: 0 to 499 gives 0.25, 620 gives 0.5, and 750 to 999 gives 0.75.
// Values below 0 or from 1000 up get the full size.
float EffectManager::RaritySizeGet(int SetRarity) {
  if (SetRarity < 0 || SetRarity >= 1000) return 1;
  if (SetRarity >= 750) return 0.75f;
  return SetRarity >= 500 ? 0.5f : 0.25f;
}
