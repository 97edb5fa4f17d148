#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// A boss's last blast. Its template's animation calls everything here.
class BossExplosion : public Component {
 public:
  /// The blast hides the boss now, and its defeat may go on.
  bool isEffectWaitEnd = false;

  static void Describe(Schema<BossExplosion>& schema);

  void ExplosionSE();
  void ParticleEnd();
  void ObjectDestroy() { Self().Destroy(); }

 private:
  Ref<ParticleSystem> particle;
};
