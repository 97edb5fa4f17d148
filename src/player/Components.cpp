/*
 * Adds the player's component types to the registry in one call. Each type listed there has its
 * header included here, so a new component needs both an include and a place in the list.
 */
#include "Game.h"
#include "platform/scene/Schema.h"
#include "player/DropGold_Energy.h"
#include "player/Follower.h"
#include "player/ItemManager.h"
#include "player/LightArrow_N.h"
#include "player/LineConnector.h"
#include "player/Oblivex_Laser.h"
#include "player/PlayerBase.h"
#include "player/PlayerBlur.h"
#include "player/SphereObject.h"
#include "player/TouchInput.h"
#include "player/WeaponMods.h"

void RegisterPlayer(ComponentRegistry& registry) {
  registry.Add<DropGold_Energy, Follower, ItemManager, LightArrow_N, LineConnector, Oblivex_Laser, PlayerBase,
               PlayerBlur, SphereObject, TouchInput, WeaponMods>();
}
