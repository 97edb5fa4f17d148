#pragma once

#include "platform/scene/Object.h"

/// What a player knows about equipment.
namespace Outfit {

/// A weapon's shot with the archer's present stats, if all its arrows hit and none is critical.
struct Shot {
  float Damage = 0;

  /// From how far it can be relied on to hit.
  float Reach = 0;
};

Shot RapidShot();
Shot ChargeShot(int level);

/// The item on the floor that would improve the worn set most, or nothing. With `evenIfWorse`, the least bad one.
Ref<Object> BestFind(bool evenIfWorse = false);

}  // namespace Outfit
