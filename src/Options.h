#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/MainManager.h"

/// What the command line asks for.
struct Options {
  MainManager::BuildMode Mode = MainManager::BuildMode::Release;
  std::optional<Vec2> WindowSize;
  bool ShowHelp = false;
  bool ShowVersion = false;

  static const char* const kHelp;

  /// Takes the words after the program's name. Throws `std::invalid_argument`, with one line that says what is wrong.
  static Options Parse(std::span<const std::string_view> words);
};
