#pragma once

#include "platform/scene/Schema.h"

/// Lets an animation hide its own object when it ends.
class AnimationSelfDisabler : public Component {
 public:
  static void Describe(Schema<AnimationSelfDisabler>& schema) {
    schema.Method("ObjectDisable", &AnimationSelfDisabler::ObjectDisable);
  }

  void ObjectDisable() { Self().SetActive(false); }
};
