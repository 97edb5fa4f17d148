#pragma once

#include <optional>

#include "core/Beam.h"
#include "platform/scene/Component.h"

class LineRenderer;

/// A pooled line from its own position, along its own up, to the first ground: an aim line, then a beam, then gone.
/// It never moves itself; a pattern that sweeps keeps the object and turns it.
class EnemyLaser : public Component {
 public:
  enum class LaserStatus { ShotWait, Shooting, ShotEnd };

  /// The enemy that last took it from the pool.
  Ref<Object> ShooterObject;
  LaserStatus laserstatus = LaserStatus::ShotWait;

  static void Describe(Schema<EnemyLaser>& schema);

  /// Arms the laser and restarts it as an aim line.
  void ParamSet(float SetSize, float SetShotTime, float SetShotEndTime, bool SetHoming, float SetHomingTime,
                bool SetPlaySE);
  void LaserShooting();
  void LaserShotEnd();
  void HomingLineColorSet();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

  void Enter(LaserStatus status);
  void LaserShotWait();
  void LaserShotWaiting_Update(std::optional<Vec2> end);
  void LaserShooting_Update(std::optional<Vec2> end);
  void LaserShotEnd_Update(std::optional<Vec2> end);

  void WaitColorSet(Color tint);
  void LineColorSet(Color color);

  /// Lays the line to `end`. An aim line has a cross bar that travels there in `PointFloat` seconds.
  void LineSetUp(Vec2 end, float PointFloat, bool WaitMode);
  void EffectEmit(Vec2 end) const;
  void ElaseParticle() const;

  Ref<LineRenderer> LineRen;

  /// Cross-sections. The aim line's is white, so that it takes any tint.
  Asset<Sprite> AimPicture;
  Asset<Sprite> BeamPicture;
  LayerMask GroundLayer;
  LayerMask HitLayer;

  Beam Ray;
  float ShotTime = 2;
  float ShotEndTime = 2;

  /// Seconds in the current state. Its timers end on the frame that a routine's wait of as long would, however the
  /// frames' times add up.
  double WaitElapsed = 0;
  bool Homing = false;
  float HomingTime = 0;

  /// Seconds of aim line left.
  double HomingElapsed = 0;
  bool PlaySE = true;
  Color WaitColor1{1, 1, 1, 0.4f};
  Color WaitColor2{1, 1, 1, 0.7f};
  Color ShotColor = kWhite;
};
