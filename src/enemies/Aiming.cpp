/*
 * Gives enemy code a heading towards the player's present position and a range check for shot
 * counts.
 */
#include "enemies/Aiming.h"

#include "core/MainManager.h"
#include "platform/Concat.h"
#include "player/PlayerBase.h"

float AimAtPlayer(Vec2 from) { return MainManager::GetAim(from, PlayerBase::Instance->Position()); }

void CheckShotCount(std::string_view field, int count) {
  // Both ends pass: 1 and 360 are accepted, 0 and 361 throw.
  if (count < 1 || count > kFullTurn) throw ContentError(Concat(field, " must be from 1 to ", kFullTurn));
}
