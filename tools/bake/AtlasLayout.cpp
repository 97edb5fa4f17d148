#include "bake/AtlasLayout.h"

#include <algorithm>
#include <span>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace {

/// The largest texture that every GL ES 3 device takes.
constexpr int kPageSide = 2048;
constexpr int kPageSquares = kPageSide / kAtlasGrid;

/// A group of more pixels than this shares no page, so that the game loads it only if it shows it.
constexpr int kMostSharedPixels = kPageSide * kPageSide / 16;

/// The widths at which a finished page is tried, in grid squares.
constexpr int kNarrowingStep = 16;

/// The grid squares that a length takes with its padding.
int Squares(int pixels) { return (pixels + kAtlasGrid - 1) / kAtlasGrid + 2; }

void Put(AtlasPage& page, AtlasPage::Cell& cell, int column, int row) {
  cell.Place.X = (column + 1) * kAtlasGrid;
  cell.Place.Y = (row + 1) * kAtlasGrid;
  page.Width = std::max(page.Width, (column + Squares(cell.Place.Width)) * kAtlasGrid);
  page.Height = std::max(page.Height, (row + Squares(cell.Place.Height)) * kAtlasGrid);
}

/// Packs a page afresh with more cells, or leaves it as it is when they do not fit.
bool TryAdd(AtlasPage& page, std::span<const AtlasPage::Cell> more, int columns = kPageSquares) {
  AtlasPage packed{0, 0, page.Cells};
  packed.Cells.insert(packed.Cells.end(), more.begin(), more.end());
  std::vector<stbrp_rect> rects;
  for (const AtlasPage::Cell& cell : packed.Cells) {
    rects.push_back({0, Squares(cell.Place.Width), Squares(cell.Place.Height), 0, 0, 0});
  }

  stbrp_context packer;
  std::vector<stbrp_node> nodes(kPageSquares);
  stbrp_init_target(&packer, columns, kPageSquares, nodes.data(), kPageSquares);
  if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) return false;

  for (size_t i = 0; i < rects.size(); ++i) Put(packed, packed.Cells[i], rects[i].x, rects[i].y);
  page = std::move(packed);
  return true;
}

void Add(std::vector<AtlasPage>& pages, std::span<const AtlasPage::Cell> group) {
  if (group.empty() || (!pages.empty() && TryAdd(pages.back(), group))) return;
  AtlasPage fresh;
  if (TryAdd(fresh, group)) {
    pages.push_back(std::move(fresh));
  } else if (group.size() > 1) {
    for (size_t i = 0; i < group.size(); ++i) Add(pages, group.subspan(i, 1));
  } else {
    // A picture larger than a page gets one of its own size.
    pages.insert(pages.begin(), PageOfItsOwn(group.front()));
  }
}

/// Repacks a page at the width that wastes the least.
void Tighten(AtlasPage& page) {
  for (int columns = kNarrowingStep; columns < kPageSquares; columns += kNarrowingStep) {
    AtlasPage narrower;
    if (TryAdd(narrower, page.Cells, columns) && narrower.Width * narrower.Height < page.Width * page.Height) {
      page = std::move(narrower);
    }
  }
}

bool IsLarge(std::span<const AtlasPage::Cell> group) {
  long pixels = 0;
  for (const AtlasPage::Cell& cell : group) pixels += cell.Place.Width * cell.Place.Height;
  return pixels > kMostSharedPixels;
}

}  // namespace

AtlasPage PageOfItsOwn(const AtlasPage::Cell& cell) {
  AtlasPage page{0, 0, {cell}};
  Put(page, page.Cells.front(), 0, 0);
  return page;
}

std::vector<AtlasPage> LayOutAtlases(const std::vector<std::vector<AtlasPage::Cell>>& groups) {
  std::vector<AtlasPage> pages;
  for (const auto& group : groups) {
    if (!IsLarge(group)) Add(pages, group);
  }
  for (const auto& group : groups) {
    std::vector<AtlasPage> own;
    if (IsLarge(group)) Add(own, group);
    pages.insert(pages.end(), own.begin(), own.end());
  }
  for (AtlasPage& page : pages) Tighten(page);
  return pages;
}
