#pragma once

#include <optional>

#include "platform/scene/Component.h"

class LineRenderer;

/// The beam of the final shot. It flickers, narrows, blinks and is gone, and hurts nothing.
class Oblivex_Laser : public Component {
 public:
  enum class LaserStatus { ShotWait, Shooting, ShotEnd };

  LaserStatus laserstatus = LaserStatus::ShotWait;
  LayerMask GroundLayer;

  static void Describe(Schema<Oblivex_Laser>& schema);

  void LineSetUp(Vec2 endPos);

  /// Begins to close at once.
  void LaserShotEnd();

  /// Leaves stars along the beam.
  void ElaseParticle();

 private:
  static constexpr float Size = 0.3f;
  static constexpr float ShotEndTime = 0.3f;

  void OnCreate() override;
  void OnFrame() override;

  /// Where the beam meets the ground, if it does.
  std::optional<Vec2> Cast() const;
  void Flicker();
  void Close();
  void SetWidth(float width);

  Ref<LineRenderer> LineRen;
  float NowSize = Size;
  float WaitElapsed = 0;
  int LaserShotAnimCount = 0;

  /// It has narrowed to nothing and is giving its last blink.
  bool EndAnimation = false;
};
