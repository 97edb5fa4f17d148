#pragma once

#include <string_view>

/// The player's saved settings and progress. What is set is written by `Save`, or at the latest when the game quits.
namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// Forgets every value for good.
void Wipe();
void Save();

}  // namespace Prefs
