#pragma once

#include "platform/scene/Component.h"

struct Template;

/// A machine boss as the staff roll shows it: built from the boss's own template, with nothing in it that fights.
class BossLikeness : public Component {
 public:
  static void Describe(Schema<BossLikeness>& schema);

 private:
  void OnCreate() override;

  Asset<Template> Boss;
};
