/*
 * Builds a boss from shared parts: OnCreate attaches the fight and the guns, folds the rig and
 * lets the turrets track. Describe registers the two resets and the pattern by name. A pattern
 * waits out AttackReset, forms the rig, and ends by having the fight select an attack.
 */
#include "enemies/bosses/AreaBossTemplate.h"

#include "platform/scene/Schema.h"

void AreaBossTemplate::Describe(Schema<AreaBossTemplate>& schema) {
  schema.Method("PhaseReset", &AreaBossTemplate::PhaseReset)
      .Method("DestroyReset", &AreaBossTemplate::DestroyReset)
      .Method("AttackPattern_000", &AreaBossTemplate::AttackPattern_000)
      .Include(&AreaBossTemplate::Fight)
      .Include(&AreaBossTemplate::Rig)
      .Include(&AreaBossTemplate::Turrets);
}

void AreaBossTemplate::OnCreate() {
  Fight.Attach(*this, {});
  Guns.Attach(*this);
  Rig.Fold(Position(), {});
  Turrets.SetTracking(true);
}

void AreaBossTemplate::PhaseReset() {
  Rig.Collect();
  Fight.OpenPhase();
}

void AreaBossTemplate::DestroyReset() {
  Fight.End();
  Rig.Collect();
}

Routine AreaBossTemplate::AttackReset() {
  // Comes before the wait, so that tracking is already off while the fight resets.
  Turrets.SetTracking(false);
  co_await Fight.AttackReset();
  Rig.Collect();
}

/// The shape of every pattern: reset, take up a formation, fire, hand over.
Routine AreaBossTemplate::AttackPattern_000() {
  Log::Debug("AttackPattern_n");
  co_await AttackReset();
  co_await WaitTime(2);
  Rig.Form({});
  co_await WaitTime(0.3f);
  Fight.RandomAttackSelect();
}
