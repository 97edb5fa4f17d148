#pragma once

#include "support/TestGame.h"

/// Set-ups for the tests and shots of the in-run canvas.
namespace InRun {

/// A floor with no boxes whose enemies sleep, so that it neither hurts the archer nor counts as cleared.
void EnterQuietFloor(TestGame& game);

/// Drops a random item of one slot's kind at the archer's feet.
Object& DropItem(TestGame& game, size_t slot);

/// Gives an item the longest list of mods, at their highest values.
void LoadWithMods(Object& item);

/// Loads the worn items so that the stat list is at its longest.
void WearEveryMod();

/// Goes through the pause, config, status, compare and bag windows by touch, at their fullest, and calls `visit` with
/// the name of each while it is open.
void TourWindows(TestGame& game, const std::function<void(std::string_view)>& visit);

}  // namespace InRun
