#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FrameHistory.h"

/// An orthographic view of the world, centred on its object.
class Camera : public Component {
 public:
  /// Half the visible height, in world units.
  float OrthographicSize = 3.5f;

  /// The part of the screen that it fills, in fractions from the lower left.
  Rect Viewport{{0, 0}, {1, 1}};

  /// The world is drawn through the main camera. Another only marks out a part of the screen.
  bool IsMain = true;

  static void Describe(Schema<Camera>& schema);

  /// The live main camera, or nothing.
  static Ref<Camera> Main();

  /// The viewport in device pixels.
  Rect PixelViewport() const;

  /// The part of the world that it sees.
  Rect View() const;

  /// The part of the world that it sees at the moment drawn.
  Rect DrawnView() const;

 private:
  Rect ViewFrom(Vec2 centre, float orthographicSize) const;

  void OnEnable() override;
  void OnDisable() override;

  FrameHistory<float> DrawnSize;
};
