#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FloorParameters;

/// The cards and what they mean. Ids 0 to 21 are the major arcana.
namespace Tarot {

/// Stands for both cards where a boss waits.
constexpr int kHiddenCard = 22;

std::string_view Title(int id);

/// An empty line, then one line for each thing that the card brings, in the chosen language.
std::string Description(int id);

/// The ids that an area can draw, each repeated by its weight.
std::vector<int> Bag(int area);

/// Rolls the floor that a card builds.
FloorParameters RollFloor(int id, int area, int areaLevel);

}  // namespace Tarot
