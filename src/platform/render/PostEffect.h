#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/scene/Component.h"

/// Base of the post-processing paths, of which the one enabled last is used. Each darkens the world, and not the
/// interface, toward the corners of the screen.
class PostEffect : public Component {
 public:
  virtual void ApplyTo(RenderFrame& frame) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
