#pragma once

#include <vector>

#include "platform/Service.h"
#include "platform/scene/Ref.h"

class Animator;

/// Gives the enabled animators their share of a frame, after the game's own steps.
class AnimatorList : public Service<AnimatorList> {
 public:
  void Add(Animator& animator);
  void Advance();

 private:
  std::vector<Ref<Animator>> Animators;
};
