/*
 * Runs a boss whose wings turn on its pods: creation folds it, the ready motion opens it, and
 * phase changes and destruction reset it. Places and wing angles are set apart, since the last
 * four parts only turn. Each pattern first awaits `AttackReset`, which clears the speed, tracking
 * and lasers that the one before may have left.
 */
#include "enemies/bosses/area2/Area2Boss.h"

#include "platform/scene/Schema.h"

namespace {

const BossPhase kPhases[] = {
    {.Patterns = {0, 1, 2, 3, 4, 5}},
    {.Patterns = {0, 1, 2, 3, 4, 5, 6}, .Opener = 6},
    {.Patterns = {7}},
};

constexpr float kTurretSwingRate = 5;

}  // namespace

void Area2Boss::Describe(Schema<Area2Boss>& schema) {
  schema.Field("Sphere", &Area2Boss::Sphere)
      .Method("ReadyMotionCoroutine", &Area2Boss::ReadyMotionCoroutine)
      .Method("PhaseReset", &Area2Boss::PhaseReset)
      .Method("DestroyReset", &Area2Boss::DestroyReset)
      .Method("DestroyMove", &Area2Boss::DestroyMove)
      .Method("AttackPattern_0", &Area2Boss::AttackPattern_0)
      .Method("AttackPattern_1", &Area2Boss::AttackPattern_1)
      .Method("AttackPattern_2", &Area2Boss::AttackPattern_2)
      .Method("AttackPattern_3", &Area2Boss::AttackPattern_3)
      .Method("AttackPattern_4", &Area2Boss::AttackPattern_4)
      .Method("AttackPattern_5", &Area2Boss::AttackPattern_5)
      .Method("AttackPattern_6", &Area2Boss::AttackPattern_6)
      .Method("AttackPattern_7", &Area2Boss::AttackPattern_7)
      .Include(&Area2Boss::Fight)
      .Include(&Area2Boss::Rig)
      .Include(&Area2Boss::Turrets);
}

void Area2Boss::OnCreate() {
  Fight.Attach(*this, kPhases);
  Guns.Attach(*this);
  Rig.HingedParts = kWingsFolded.size();
  Rig.Fold(Position(), {{0, 0}, {-0.3f, 0}, {0.3f, 0}});
  // `Form` writes four angles from entry 3 on and does not grow the list, so every part needs its
  // entry before a pattern runs.
  Rig.PartsTargetRotate.assign(Rig.BossParts.size(), 0);
  Turrets.SwingRate = kTurretSwingRate;
}

Routine Area2Boss::ReadyMotionCoroutine() {
  co_await Rig.ReadyMotionCoroutine();
  // Replaced only once the unfolding has ended; from then on, collecting the parts brings the
  // wings to 20 degrees off upright.
  std::copy(kWingsAtRest.begin(), kWingsAtRest.end(), Rig.PartsDefaultRotate.begin() + kFirstWing);
}

void Area2Boss::PhaseReset() {
  Rig.PartsMoveSpeed = BossRig::kUsualSpeed;
  Rig.Collect();
  Fight.OpenPhase();
}

void Area2Boss::DestroyReset() {
  Fight.End();
  Rig.Shatter(1.5f);
  DestroyMove();
}

void Area2Boss::DestroyMove() {
  Rig.PartsMoveSpeed = BossRig::kUsualSpeed;
  Rig.KeepFormation();
}

Routine Area2Boss::AttackReset() {
  // Pattern 4 leaves the speed at 1 or 3, which would slow the next formation.
  Rig.PartsMoveSpeed = BossRig::kUsualSpeed;
  Turrets.SetTracking(false);
  co_await Fight.AttackReset();
  Rig.Collect();
  Guns.FadeLasers();
}

void Area2Boss::RandomAttackSelect() {
  // The parts head home as soon as a pattern ends, without waiting for the next one's reset.
  Rig.Collect();
  Fight.RandomAttackSelect();
}

void Area2Boss::Form(std::initializer_list<BossRig::Place> places, const WingAngles& wings) {
  Rig.Form(places);
  std::copy(wings.begin(), wings.end(), Rig.PartsTargetRotate.begin() + kFirstWing);
}
