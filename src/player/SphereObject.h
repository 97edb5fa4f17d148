#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The gemstone that a beaten boss leaves. It floats for a moment, then flies to the archer.
class SphereObject : public Component {
 public:
  /// One picture for each area, from area 1.
  std::vector<Asset<Sprite>> SpriteList;

  /// Seconds before it flies.
  float MoveStartDelay = 2;

  static void Describe(Schema<SphereObject>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Collect();

  double TimeElapsed = 0;
};
