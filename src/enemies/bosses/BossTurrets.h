#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// A boss's turrets: yellow ones fire in fixed directions, blue ones aim bullets and red ones lasers. A boss holds
/// them as `Turrets`, with the switches `Turret_R_Rotate` and `Turret_B_Rotate` and `TurretRotateUpdate`.
class BossTurrets {
 public:
  std::vector<Ref<Object>> Turret_Y;
  std::vector<Ref<Object>> Turret_B;
  std::vector<Ref<Object>> Turret_R;

  /// While on, the turrets of that colour face the player.
  bool Turret_R_Rotate = false;
  bool Turret_B_Rotate = false;

  /// The share of the turn that a tracking turret makes in a second; at 0 it faces the player at once.
  float SwingRate = 0;

  static void Describe(Schema<BossTurrets>& schema);

  void SetTracking(bool tracking) { Turret_R_Rotate = Turret_B_Rotate = tracking; }

  /// For the boss's frame step.
  void TurretRotateUpdate();

 private:
  void FacePlayer(const std::vector<Ref<Object>>& turrets) const;
};
