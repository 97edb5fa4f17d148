/*
 * Advances each live animator under a fault guard, then drops those that are gone or disabled,
 * clearing `Listed` so that they can be added again.
 */
#include "platform/animation/AnimatorList.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Faults.h"

void AnimatorList::Add(Animator& animator) { Animators.emplace_back(animator); }

void AnimatorList::Advance() {
  // Events may enable more animators, so the list is walked by index.
  for (size_t i = 0; i < Animators.size(); ++i) {
    if (!Animators[i] || !Animators[i]->IsLive()) continue;
    // Refers to the animator itself, since adding to the list may move its elements.
    Animator& animator = *Animators[i];
    Faults::Current().Guard(animator, "animation", [&animator] { animator.Advance(); });
  }
  std::erase_if(Animators, [](const Ref<Animator>& animator) {
    if (animator) animator->Listed = animator->IsLive();
    return !animator || !animator->Listed;
  });
}
