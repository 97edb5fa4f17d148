#pragma once

#include "core/Beam.h"
#include "platform/scene/Component.h"

class LineRenderer;

/// The beam of the final shot. It flickers, narrows, blinks and is gone, and hurts nothing.
class Oblivex_Laser : public Component {
 public:
  enum class LaserStatus { ShotWait, Shooting, ShotEnd };

  LaserStatus laserstatus = LaserStatus::ShotWait;
  LayerMask GroundLayer;

  static void Describe(Schema<Oblivex_Laser>& schema);

  void LineSetUp(Vec2 EndPos);

  /// Begins to close at once.
  void LaserShotEnd();

  /// Unlike an enemy's laser, it throws no sparks from its ends.
  void EffectEmit(Vec2) const {}

  /// Leaves stars along the beam.
  void ElaseParticle() const;

 private:
  static constexpr float ShotEndTime = 0.3f;

  void OnCreate() override;
  void OnFrame() override;

  Ref<LineRenderer> LineRen;
  Beam Ray{.Size = 0.3f, .NowSize = 0.3f};
  double WaitElapsed = 0;
};
