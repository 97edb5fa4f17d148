#pragma once

#include <string_view>

#include "platform/math/Vec2.h"

/// Shots are spread round it in whole degrees, so a count that does not divide it gives one shot more.
constexpr int kFullTurn = 360;

/// The heading from a point to the player.
float AimAtPlayer(Vec2 from);

/// Throws `ContentError` unless that many shots can be spread round a full turn.
void CheckShotCount(std::string_view field, int count);
