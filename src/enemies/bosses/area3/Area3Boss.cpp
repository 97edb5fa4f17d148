/*
 * Runs a boss of four phases and the two map blocks that come and go with them. `OpenPattern`
 * resets the boss, sets a formation and gives the parts time to reach it; `ClosePattern` pauses,
 * fades the lasers and has the next pattern chosen. `FireAcross` turns a chosen set of red turrets
 * inward and hands back their beams.
 */
#include "enemies/bosses/area3/Area3Boss.h"

#include "platform/scene/Schema.h"
#include "world/MapManager.h"

namespace {

// Entry 0 is phase 1. Phases 2 and 4 have one pattern each, while phase 3 repeats the choice of
// phase 1 and adds pattern 4, its opener.
const BossPhase kPhases[] = {
    {.Patterns = {0, 1, 2, 3, 5, 6}},
    {.Patterns = {11}},
    {.Patterns = {0, 1, 2, 3, 4, 5, 6}, .Opener = 4},
    {.Patterns = {12}},
};

}  // namespace

void Area3Boss::Describe(Schema<Area3Boss>& schema) {
  schema.Field("Sphere", &Area3Boss::Sphere)
      .Method("PhaseReset", &Area3Boss::PhaseReset)
      .Method("DestroyReset", &Area3Boss::DestroyReset)
      .Method("AttackPattern_0", &Area3Boss::AttackPattern_0)
      .Method("AttackPattern_1", &Area3Boss::AttackPattern_1)
      .Method("AttackPattern_2", &Area3Boss::AttackPattern_2)
      .Method("AttackPattern_3", &Area3Boss::AttackPattern_3)
      .Method("AttackPattern_4", &Area3Boss::AttackPattern_4)
      .Method("AttackPattern_5", &Area3Boss::AttackPattern_5)
      .Method("AttackPattern_6", &Area3Boss::AttackPattern_6)
      .Method("AttackPattern_11", &Area3Boss::AttackPattern_11)
      .Method("AttackPattern_12", &Area3Boss::AttackPattern_12)
      .Include(&Area3Boss::Fight)
      .Include(&Area3Boss::Rig)
      .Include(&Area3Boss::Turrets);
}

void Area3Boss::OnCreate() {
  Fight.Attach(*this, kPhases);
  Guns.Attach(*this);
  Rig.Fold(Position(), {{0, -0.98f}, {-0.96f, -1.67f}, {0.96f, -1.67f}, {-0.96f, -2.69f}, {0.96f, -2.69f}});
}

void Area3Boss::OnFirstFrame() {
  // The blocks are looked up once and kept, so `SetBlocksActive` must not run before the first
  // frame.
  GimickBlock1 = MapManager::Instance->Require("InstantMap/GimickBlock1");
  GimickBlock2 = MapManager::Instance->Require("InstantMap/GimickBlock2");
}

/// The wall phases take the blocks away themselves, as their patterns' first step.
void Area3Boss::PhaseReset() {
  Rig.Collect();
  if (Fight.Phase == 3) SetBlocksActive(true);
  Fight.OpenPhase();
}

void Area3Boss::DestroyReset() {
  Fight.End();
  Rig.Shatter(1);
  Rig.KeepFormation();
}

Routine Area3Boss::AttackReset() {
  Turrets.SetTracking(false);
  co_await Fight.AttackReset();
  Rig.Collect();
}

void Area3Boss::RandomAttackSelect() {
  // Without this, beams of the finished pattern could burn on into the next one.
  Guns.FadeLasers();
  Fight.RandomAttackSelect();
}

void Area3Boss::SetBlocksActive(bool active) const {
  GimickBlock1->SetActive(active);
  GimickBlock2->SetActive(active);
}

Routine Area3Boss::OpenPattern(std::optional<Vec2> corner) {
  co_await AttackReset();
  if (corner) {
    const auto [x, y] = *corner;
    // A corner of {2, 1.5} sends the upper left part to (-2, 1.5) and the lower right one to (2,
    // -1.5); the centre is not listed and goes home.
    Rig.Form({{kUpperLeft, {-x, y}}, {kUpperRight, {x, y}}, {kLowerLeft, {-x, -y}}, {kLowerRight, {x, -y}}});
  } else {
    Rig.Form({});
  }
  co_await WaitTime(2);
}

Routine Area3Boss::ClosePattern() {
  co_await WaitTime(0.3f);
  RandomAttackSelect();
}

Area3Boss::TowerBeams Area3Boss::FireAcross(const TurretSet& reds, const EnemyLaserParams& laser) const {
  TowerBeams beams;
  for (size_t i = 0; i < reds.size(); ++i) {
    // Red turrets count in fours, two on the left and then two on the right: 5 leaves 1, so it
    // stands left and fires right. The beams keep the order of `reds`, not of the turret numbers.
    const bool onLeft = reds[i] % 4 < 2;
    beams[i] = Guns.TurnAndFire(Turrets.Turret_R[reds[i]], onLeft ? kRight : kLeft, laser);
  }
  return beams;
}
