#pragma once

#include "platform/scene/Component.h"

class Camera;

/// Fits a camera with a fixed reference view to the screen: between side bars on a wider one, taller on a taller one.
class CameraScript : public Component {
 public:
  float width = 720;
  float height = 1280;
  float pixelPerUnit = 200;

  static void Describe(Schema<CameraScript>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Camera> cam;
};
