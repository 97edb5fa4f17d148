/*
 * Turns the blue and red turrets toward the player on each frame step, each colour only while its
 * switch is on.
 */
#include "enemies/bosses/BossTurrets.h"

#include "enemies/bosses/BossGuns.h"
#include "platform/scene/Schema.h"

void BossTurrets::Describe(Schema<BossTurrets>& schema) {
  schema.Field("Turret_Y", &BossTurrets::Turret_Y)
      .Field("Turret_B", &BossTurrets::Turret_B)
      .Field("Turret_R", &BossTurrets::Turret_R);
}

void BossTurrets::TurretRotateUpdate() {
  if (Turret_B_Rotate) FacePlayer(Turret_B);
  if (Turret_R_Rotate) FacePlayer(Turret_R);
}

void BossTurrets::FacePlayer(const std::vector<Ref<Object>>& turrets) const {
  for (const Ref<Object> turret : turrets) {
    const float aim = AimAtPlayer(turret);
    // At a rate of 5, a frame of 0.02 seconds closes a tenth of the remaining angle.
    turret->SetAngle(SwingRate > 0 ? LerpAngle(turret->Angle(), aim, SwingRate * Time::Delta()) : aim);
  }
}
