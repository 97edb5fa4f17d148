#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// The bad ending's effect, time running backward. The template's own animation does all of it.
class Oblivex_Effect_Machine : public Component {
 public:
  static void Describe(Schema<Oblivex_Effect_Machine>& schema);

 private:
  void OnFirstFrame() override;

  std::vector<Ref<ParticleSystem>> ParticleList;
};
