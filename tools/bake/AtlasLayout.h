#pragma once

#include "bake/Bitmap.h"

/// Cells begin on multiples of this many pixels and are padded by as many, so that two mipmap levels stay clean.
constexpr int kAtlasGrid = 4;

/// One texture, and where its pictures go.
struct AtlasPage {
  struct Cell {
    size_t Picture = 0;

    /// Without the padding.
    Block Place;
  };

  int Width = 0;
  int Height = 0;
  std::vector<Cell> Cells;
};

/// A page that holds one cell alone.
AtlasPage PageOfItsOwn(const AtlasPage::Cell& cell);

/// Lays out groups of cells, of which only the sizes are known yet, on as many pages as they need. Small groups share
/// pages, in their order, so that what is drawn together lies together; a large group has pages to itself.
std::vector<AtlasPage> LayOutAtlases(const std::vector<std::vector<AtlasPage::Cell>>& groups);
