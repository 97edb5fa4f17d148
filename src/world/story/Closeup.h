#pragma once

#include "platform/scene/Component.h"

/// A picture that hangs above the characters. Where the view is too low to hold it, as on a landscape screen, it
/// shrinks toward the middle of the view until it fits.
class Closeup : public Component {
 public:
  static void Describe(Schema<Closeup>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// From its middle to its top, at full size.
  float Radius = 1;

  /// Its place in its parent, at full size.
  Vec2 Home;
};
