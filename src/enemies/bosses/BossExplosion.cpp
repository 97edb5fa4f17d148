/*
 * Supplies the steps of a boss's explosion as methods registered by name. ExplosionSE starts the
 * camera shake, particles, white flash and sound in one call, so they begin together.
 */
#include "enemies/bosses/BossExplosion.h"

#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"

void BossExplosion::Describe(Schema<BossExplosion>& schema) {
  schema.Field("isEffectWaitEnd", &BossExplosion::isEffectWaitEnd)
      .Field("particle", &BossExplosion::particle)
      .Method("ExplosionSE", &BossExplosion::ExplosionSE)
      .Method("ParticleEnd", &BossExplosion::ParticleEnd)
      .Method("ObjectDestroy", &BossExplosion::ObjectDestroy);
}

void BossExplosion::ExplosionSE() {
  ZoomCamera2D::Instance->CameraShake(20, 2);
  particle->Emitting = true;
  SceneChangeEffect::Instance->ScreenFlash(kWhite, 0.5f, 0);
  SoundPool::Instance->PlaySound("BigExplosion1", 0, 1.8f);
}

// Has to be called separately, as ExplosionSE leaves the emission on and sets no time for it to
// end.
void BossExplosion::ParticleEnd() { particle->Emitting = false; }
