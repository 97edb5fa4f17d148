#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class Canvas;
class ImageAnim;
class ParticleSystem;
class UiRect;

/// The front for all particle effects. It has one system of each kind, which it moves to where particles are wanted.
class EffectManager : public Component {
 public:
  enum class Element { Fire, Poison, Lightning, Freeze };

  static inline Singleton<EffectManager> Instance;

  /// `EmitPos` is a place on the screen, as the pointer reports it.
  void TapEffect1Emit(Vec2 EmitPos);

  void Explosion1Emit(Vec2 EmitPos, int EmitCount, float SetSize, Color SetColor = kWhite);
  void ElementExplosionEmit(Vec2 EmitPos, int EmitCount, float SetSize, Element SetElement);
  void ElementDebuffEmit(Vec2 EmitPos, int EmitCount, Element SetElement);
  void ItemDropParticleEmit(Vec2 EmitPos, int EmitCount, int SetRarity);
  void ItemParticleEmit(Vec2 EmitPos, int EmitCount, int SetRarity);
  void BulletParticleEmit_Circle(Vec2 EmitPos, int EmitCount);
  void BulletParticleEmit_Square(Vec2 EmitPos, int EmitCount);
  void BulletParticleEmit_Delta(Vec2 EmitPos, int EmitCount);
  void BulletParticleEmit_Star(Vec2 EmitPos, int EmitCount, float Size);
  void BulletParticleEmit_Star2(Vec2 EmitPos, int EmitCount, float Size);

  static float RaritySizeGet(int SetRarity);

 private:
  void OnCreate() override;

  Ref<ParticleSystem> ExplosionEffect1;
  Ref<Canvas> TapEffectRootCanvas;
  Ref<UiRect> TapEffectRect;
  Ref<ImageAnim> TapEffect;
  Ref<ParticleSystem> FireExp, PoisonExp, LightningExp, FreezeExp;
  Ref<ParticleSystem> Debuff_Fire, Debuff_Poison, Debuff_Lightning, Debuff_Freeze;
  Ref<ParticleSystem> ItemDropParticle, ItemParticle;
  Ref<ParticleSystem> BulletParticle_Circle, BulletParticle_Square, BulletParticle_Delta;
  Ref<ParticleSystem> BulletParticle_Star, BulletParticle_Star2;
};
