#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/scene/Component.h"

/// The light post-processing path: while it is enabled, the world darkens toward the corners of the screen.
class VignetteEffect : public Component {
 public:
  /// Its alpha is how much of it the corners take.
  Color Shade{0.01f, 0.01f, 0.04f, 0.55f};

  static void Describe(Schema<VignetteEffect>& schema);

  virtual void ApplyTo(RenderFrame& frame) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
