#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// The true ending's effect: Vozo burns away, and what is left of her comes down as light.
class Oblivex_Effect_Vozo : public Component {
 public:
  static void Describe(Schema<Oblivex_Effect_Vozo>& schema);

 private:
  void OnFirstFrame() override;
  Routine Play();

  /// Three that stream from the start, then the one that bursts.
  std::vector<Ref<ParticleSystem>> ParticleList;
};
