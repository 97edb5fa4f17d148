#pragma once

#include <string>
#include <vector>

#include "platform/render/Texture.h"

/// A picture of the screen.
struct Screenshot {
  int Width = 0;
  int Height = 0;

  /// In rows from the top down.
  std::vector<Pixel> Pixels;

  Pixel At(int x, int y) const { return Pixels.at(y * Width + x); }

  /// Throws when the file cannot be written.
  void SavePng(const std::string& file) const;
};
