#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

#include "bake/AtlasLayout.h"
#include "bake/Bake.h"
#include "bake/Steps.h"
#include "bake/SvgFile.h"

namespace {

/// Part of every cache key: raise it when this step comes to make something else of the same sources.
constexpr char kRevision[] = "pictures 1 ";

/// Transparent pixels kept around a trimmed picture, so that its outline fades out inside its quad.
constexpr int kTrimMargin = 2;

/// A sprite on its way from its source to a texture.
struct Picture {
  const SvgFile* File = nullptr;
  const SvgSprite* Source = nullptr;
  std::string Name;

  /// Names the source and the sprite in cache keys.
  std::string Key;

  /// The whole sprite with straight alpha, and the block of it that goes into the texture.
  Path Rendered;
  Block Kept;

  int Width() const { return std::max<int>(1, std::lround(Source->Width * Source->Scale)); }
  int Height() const { return std::max<int>(1, std::lround(Source->Height * Source->Scale)); }
  bool Tiles() const { return Source->Wrap != "none"; }
};

/// A texture to be written.
struct Sheet {
  std::string File;
  std::string Wrap;
  int Padding = 0;
  AtlasPage Layout;
  bool Apart = false;
};

std::vector<Picture> ListPictures(const Bake& bake, const std::map<Path, SvgFile>& files) {
  std::vector<Picture> pictures;
  std::map<std::string, std::string> places;
  for (const auto& [path, file] : files) {
    const Path resource = bake.ResourcePath(path);
    const std::string fingerprint = Fingerprint(file.Text());
    for (const SvgSprite& sprite : file.Sprites()) {
      const std::string name = (sprite.Id.empty() ? resource : resource.parent_path() / sprite.Id).generic_string();
      if (!places.emplace(name, sprite.Place).second) {
        throw std::runtime_error(sprite.Place + ": the sprite " + name + " is also drawn at " + places[name]);
      }
      pictures.push_back({&file, &sprite, name, kRevision + fingerprint + sprite.Id, {}, {}});
    }
  }
  return pictures;
}

void Rasterise(const Picture& picture, const Path& png) {
  const ScratchFolder scratch;
  const Path svg = scratch / "sprite.svg";
  WriteFile(svg, picture.File->Isolate(*picture.Source));
  Blaming(picture.Source->Place, [&] {
    RunTool({"rsvg-convert", "--width", std::to_string(picture.Width()), "--height", std::to_string(picture.Height()),
             "--output", png, svg});
  });
}

/// The painted block with its margin. It begins on the atlas grid, so that all frames of an animation shrink alike.
Block Trim(const Picture& picture) {
  const Block painted = Bitmap::Load(picture.Rendered).PaintedBlock();
  if (painted.Width == 0) return painted;
  if (picture.Tiles()) return {0, 0, picture.Width(), picture.Height()};
  const int left = std::max(0, painted.X - kTrimMargin) / kAtlasGrid * kAtlasGrid;
  const int top = std::max(0, painted.Y - kTrimMargin) / kAtlasGrid * kAtlasGrid;
  const int right = std::min(picture.Width(), painted.X + painted.Width + kTrimMargin);
  const int bottom = std::min(picture.Height(), painted.Y + painted.Height + kTrimMargin);
  return {left, top, right - left, bottom - top};
}

std::string ToText(Block block) {
  std::ostringstream text;
  text << block.X << ' ' << block.Y << ' ' << block.Width << ' ' << block.Height;
  return text.str();
}

void Render(const Bake& bake, Picture& picture) {
  picture.Rendered = bake.Cached(picture.Key, ".png", [&](const Path& png) { Rasterise(picture, png); });
  const Path trim =
      bake.Cached(picture.Key, ".trim", [&](const Path& file) { WriteFile(file, ToText(Trim(picture))); });
  Block& kept = picture.Kept;
  std::istringstream(ReadFile(trim)) >> kept.X >> kept.Y >> kept.Width >> kept.Height;
}

std::vector<Sheet> PlanSheets(const std::vector<Picture>& pictures) {
  std::vector<Sheet> sheets;
  std::vector<std::vector<AtlasPage::Cell>> groups;
  const SvgFile* groupFile = nullptr;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    const AtlasPage::Cell cell{i, {0, 0, picture.Kept.Width, picture.Kept.Height}};
    if (picture.Tiles() && cell.Place.Width > 0) {
      sheets.push_back({"Textures/" + picture.Name + ".lz4", picture.Source->Wrap, 0,
                        AtlasPage{cell.Place.Width, cell.Place.Height, {cell}}});
      continue;
    }
    if (picture.Source->Apart && cell.Place.Width > 0) {
      sheets.push_back({"Textures/" + picture.Name + ".lz4", "none", kAtlasGrid, PageOfItsOwn(cell), true});
      continue;
    }
    if (std::exchange(groupFile, picture.File) != picture.File) groups.emplace_back();
    groups.back().push_back(cell);
  }
  int number = 0;
  for (const AtlasPage& page : LayOutAtlases(groups)) {
    sheets.push_back({"Textures/Atlas" + std::to_string(number++) + ".lz4", "none", kAtlasGrid, page});
  }
  return sheets;
}

void PublishSheet(Bake& bake, const Sheet& sheet, const std::vector<Picture>& pictures) {
  std::ostringstream inputs;
  inputs << sheet.Layout.Width << ' ' << sheet.Layout.Height << ' ';
  for (const AtlasPage::Cell& cell : sheet.Layout.Cells) {
    inputs << pictures[cell.Picture].Key << ' ' << ToText(cell.Place);
  }
  const Path packed = bake.Cached(inputs.str(), ".lz4", [&](const Path& file) {
    Bitmap bitmap(sheet.Layout.Width, sheet.Layout.Height);
    for (const AtlasPage::Cell& cell : sheet.Layout.Cells) {
      const Picture& picture = pictures[cell.Picture];
      bitmap.PastePremultiplied(Bitmap::Load(picture.Rendered), picture.Kept, cell.Place.X, cell.Place.Y,
                                sheet.Padding);
    }
    WriteFile(file, bitmap.Packed());
  });
  bake.Publish(sheet.File, ReadFile(packed));
}

/// Writes a sprite's line of the index, with its fractions counted from the lower left as the game counts them.
void Describe(std::ostream& index, const Picture& picture, Block texels) {
  const SvgSprite& source = *picture.Source;
  const Block kept = picture.Kept;
  const auto across = [&](int x) { return static_cast<float>(x) / picture.Width(); };
  const auto up = [&](int y) { return 1 - static_cast<float>(y) / picture.Height(); };
  index << "sprite " << std::quoted(picture.Name) << ' ' << ToText(texels);
  for (float number : {source.Width, source.Height, source.Pivot[0], 1 - source.Pivot[1], source.Border[0],
                       source.Border[1], source.Border[2], source.Border[3], across(kept.X), up(kept.Y + kept.Height),
                       across(kept.X + kept.Width), up(kept.Y)}) {
    index << ' ' << number;
  }
  index << '\n';
}

/// A line for each texture, followed by a line for each of its sprites. `SpriteIndex` reads it.
std::string Index(const std::vector<Sheet>& sheets, const std::vector<Picture>& pictures) {
  std::ostringstream index;
  for (const Sheet& sheet : sheets) {
    index << "texture " << std::quoted(sheet.File) << ' ' << sheet.Layout.Width << ' ' << sheet.Layout.Height << ' '
          << sheet.Wrap << (sheet.Apart ? " apart" : "") << '\n';
    for (const AtlasPage::Cell& cell : sheet.Layout.Cells) Describe(index, pictures[cell.Picture], cell.Place);
  }
  return index.str();
}

}  // namespace

void BakePictures(Bake& bake) {
  std::map<Path, SvgFile> files;
  for (const Path& source : bake.Sources(".svg")) files.emplace(source, SvgFile(source));

  std::vector<Picture> pictures = ListPictures(bake, files);
  InParallel(pictures.size(), [&](size_t i) { Render(bake, pictures[i]); });

  const std::vector<Sheet> sheets = PlanSheets(pictures);
  InParallel(sheets.size(), [&](size_t i) { PublishSheet(bake, sheets[i], pictures); });
  bake.Publish("Sprites.index", Index(sheets, pictures));
}
