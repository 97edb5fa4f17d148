#pragma once

#include <array>

#include "support/TestGame.h"

/// Short cuts along the two roads of the story.
namespace Story {

/// Yellow, blue, red and green.
using Gems = std::array<int, 4>;

constexpr Gems kEveryGem{1, 1, 1, 1};
constexpr Gems kNoGreenGem{1, 1, 1, 0};

/// Enters the last area with those gemstones.
void Arrive(TestGame& game, Gems gems);

/// Plays on from the arrival, through Vozo if she fights, until the Oblivex has appeared.
void EarnOblivex(TestGame& game);

/// Makes her bow the Oblivex, then jumps, charges and looses it with the finger.
void FireFinalShot(TestGame& game);

void AwaitStaffRoll(TestGame& game);

}  // namespace Story
