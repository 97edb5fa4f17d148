#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class Camera;
class ScrollingLayer;

/// The game camera: it looks between the archer and her enemies, zooms by mode, shakes, and scrolls the background.
class ZoomCamera2D : public Component {
 public:
  enum class ZoomMode { Normal, Wide, ZoomIn, ObjectZoom, ObjectZoomWide };

  /// Whether every enemy pulls the view, or only the nearest.
  enum class TargetCameraType { Normal, NearTarget };

  static inline Singleton<ZoomCamera2D> Instance;

  ZoomMode zoommode = ZoomMode::Normal;
  TargetCameraType targetcameratype = TargetCameraType::Normal;
  Ref<Camera> _camera;
  Ref<ScrollingLayer> BG1mat;
  Ref<ScrollingLayer> BG2mat;
  Ref<ScrollingLayer> BG3mat;
  Ref<ScrollingLayer> BG4mat;

  static void Describe(Schema<ZoomCamera2D>& schema);

  /// Looks at an object until the mode is changed.
  void ObjectZoomIn(Ref<Object> SetTargetObj, bool QuickZoom);
  void QuickLook(Ref<Object> obj) { Self().SetPosition(obj->Position()); }

  /// `count` jolts on real time, the first of `size` world units.
  void CameraShake(int count, float size);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Follow();
  Vec2 LookAtAll();
  Vec2 LookAtNearest();
  float ZoomSize() const;
  void AspectFixed(float SetTargetOrthgraphicSize, bool SetQuick);
  Routine Shake(int count, float size);

  Ref<Object> ZoomTargerObj;

  /// The archer's position, and where she was when every enemy last pulled the view.
  Vec2 target1;
  Vec2 target2;
  float OutRangeTargetDis = 0;
  float CameraMoveSpeed = 0;
  float MaxZoomSize = 3.5f;
  std::vector<Ref<Object>> CameraTarget;
  std::vector<Vec2> CenterList;
  Ref<Object> _BeforeNearObj;
  Ref<Object> CameraRoot;
  int ShakeCount = 0;
};
