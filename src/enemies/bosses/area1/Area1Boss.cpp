/*
 * Sets up a boss of seven parts and takes it through battle start, phase changes and destruction.
 * Creation attaches the fight and the guns and folds the body; the battle routine waits for the
 * battle before it opens a phase. Each pattern starts with `AttackReset` and ends by drawing the
 * next, so the chain keeps itself going.
 */
#include "enemies/bosses/area1/Area1Boss.h"

#include "platform/scene/Schema.h"

namespace {

const BossPhase kPhases[] = {
    {.Patterns = {0, 1, 2, 3, 5, 6}},
    {.Patterns = {0, 1, 2, 3, 4, 5, 6}, .Opener = 4},
};

}  // namespace

void Area1Boss::Describe(Schema<Area1Boss>& schema) {
  schema.Field("PopEnemy", &Area1Boss::PopEnemy)
      .Method("BattleStartCoroutine", &Area1Boss::BattleStartCoroutine)
      .Method("PhaseReset", &Area1Boss::PhaseReset)
      .Method("DestroyReset", &Area1Boss::DestroyReset)
      .Method("AttackPattern_0", &Area1Boss::AttackPattern_0)
      .Method("AttackPattern_1", &Area1Boss::AttackPattern_1)
      .Method("AttackPattern_2", &Area1Boss::AttackPattern_2)
      .Method("AttackPattern_3", &Area1Boss::AttackPattern_3)
      .Method("AttackPattern_4", &Area1Boss::AttackPattern_4)
      .Method("AttackPattern_5", &Area1Boss::AttackPattern_5)
      .Method("AttackPattern_6", &Area1Boss::AttackPattern_6)
      .Include(&Area1Boss::Fight)
      .Include(&Area1Boss::Rig)
      .Include(&Area1Boss::Turrets);
}

void Area1Boss::OnCreate() {
  Fight.Attach(*this, kPhases);
  Guns.Attach(*this);
  // The offsets follow the order of `Part`: the mask folds onto the boss's own position, and each
  // left part mirrors its right one.
  Rig.Fold(Position(), {{0, 0},
                        {-0.34f, -0.01f},
                        {0.34f, -0.01f},
                        {-0.443f, 0.076f},
                        {0.443f, 0.076f},
                        {-0.236f, 0.423f},
                        {0.236f, 0.423f}});
}

Routine Area1Boss::BattleStartCoroutine() {
  co_await BossFight::AwaitBattle();
  Turrets.SetTracking(true);
  Fight.OpenPhase();
}

void Area1Boss::PhaseReset() {
  Rig.Collect();
  Fight.OpenPhase();
}

void Area1Boss::DestroyReset() {
  Fight.End();
  Rig.Shatter(1);
  Rig.Collect();
}

Routine Area1Boss::AttackReset() {
  // Pattern 6 ends with the red turrets locked, so their tracking comes back on here.
  Turrets.Turret_R_Rotate = true;
  co_await Fight.AttackReset();
  Rig.Collect();
}
