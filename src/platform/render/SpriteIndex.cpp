/*
 * Reads the index file once, and finds sprites and textures in it by path. The constructor only
 * splits the text into lines: a texture line opens a page, and the sprite lines after it belong to
 * that page. Numbers are parsed when a sprite is loaded. Pages, paths and entries are views into
 * `Text`, which must therefore not change while the index lives.
 */
#include "platform/render/SpriteIndex.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "platform/resources/Resources.h"

namespace {

constexpr char kIndexFile[] = "Sprites.index";

/// Takes the text up to a separator off the front, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator, the whole text is taken and nothing is left: the `min` keeps the extra 1
  // from running past the end.
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

// One check after many reads is enough, since a stream that has failed stays failed.
void CheckRead(const std::istream& words, std::string_view line) {
  if (!words) throw ContentError(Concat(kIndexFile, " is damaged at '", line, "'"));
}

std::shared_ptr<const Texture> ReadTexture(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string file, wrap;
  int width = 0, height = 0;
  CheckRead(words >> std::quoted(file) >> width >> height >> wrap, line);
  std::string apart;
  // This last word may be absent, so it is read after the check.
  words >> apart;
  using enum Texture::Wrap;
  return std::make_shared<Texture>(file, width, height, wrap == "xy" ? XY : wrap == "x" ? X : None, apart == "apart");
}

// Reads 16 numbers in the order in which the line holds them; `Load` adds the name and the atlas.
Sprite ReadSprite(std::string_view line) {
  std::istringstream words{std::string(line)};
  Sprite sprite;
  words >> sprite.Texels.X >> sprite.Texels.Y >> sprite.Texels.Width >> sprite.Texels.Height;
  words >> sprite.Size.X >> sprite.Size.Y >> sprite.Pivot.X >> sprite.Pivot.Y;
  words >> sprite.Border.Left >> sprite.Border.Top >> sprite.Border.Right >> sprite.Border.Bottom;
  words >> sprite.Painted.Min.X >> sprite.Painted.Min.Y >> sprite.Painted.Max.X >> sprite.Painted.Max.Y;
  CheckRead(words, line);
  return sprite;
}

}  // namespace

Asset<Sprite> Sprite::Load(std::string_view path) { return SpriteIndex::Current().Load(path); }

std::vector<std::string> Sprite::List(std::string_view folder) { return SpriteIndex::Current().List(folder); }

// A file that can't be read leaves the index empty, and `Load` then returns null for any path.
SpriteIndex::SpriteIndex() : Text(Resources::ReadFile(kIndexFile).value_or("")) {
  for (std::string_view rest = Text; !rest.empty();) {
    std::string_view line = TakeUntil(rest, '\n');
    if (TakeUntil(line, ' ') == "texture") {
      Pages.push_back({line, {}});
    } else if (!Pages.empty()) {
      // From `x "ui/gear" 4 8 32 32`, with its first word gone, this drops the opening quote; the
      // next step takes `ui/gear` and leaves the numbers.
      TakeUntil(line, '"');
      const std::string_view path = TakeUntil(line, '"');
      Entries[path] = {Pages.size() - 1, line};
    }
  }
}

Asset<Sprite> SpriteIndex::Load(std::string_view path) {
  const auto found = Entries.find(path);
  if (found == Entries.end()) return nullptr;
  Sprite sprite = ReadSprite(found->second.Line);
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the name.
  sprite.Name = path.substr(path.rfind('/') + 1);

  Page& page = Pages[found->second.PageNumber];
  sprite.Atlas = page.Loaded.lock();
  // The page holds the texture only weakly; the sprite's `Atlas` is what keeps it alive.
  if (!sprite.Atlas) page.Loaded = sprite.Atlas = ReadTexture(page.Line);
  return std::make_shared<Sprite>(std::move(sprite));
}

std::string_view SpriteIndex::PathAt(const Texture& texture, Vec2 texel) const {
  const auto page =
      std::find_if(Pages.begin(), Pages.end(), [&](const Page& each) { return each.Loaded.lock().get() == &texture; });
  if (page == Pages.end()) return {};
  const size_t pageNumber = page - Pages.begin();
  for (const auto& [path, entry] : Entries) {
    if (entry.PageNumber != pageNumber) continue;
    const TexelRect texels = ReadSprite(entry.Line).Texels;
    const Vec2 from{static_cast<float>(texels.X), static_cast<float>(texels.Y)};
    if (Rect{from, from + Vec2{static_cast<float>(texels.Width), static_cast<float>(texels.Height)}}.Contains(texel)) {
      return path;
    }
  }
  return {};
}

void SpriteIndex::ListLoaded(std::vector<const Texture*>& textures) const {
  textures.clear();
  for (const Page& page : Pages) {
    if (const auto texture = page.Loaded.lock()) textures.push_back(texture.get());
  }
}

std::vector<std::string> SpriteIndex::List(std::string_view folder) const {
  // The closing slash keeps `ui` from matching `uiold/gear`. An empty folder lists everything, and
  // subfolders are included.
  const std::string prefix = Concat(folder, folder.empty() || folder.ends_with('/') ? "" : "/");
  std::vector<std::string> paths;
  for (auto entry = Entries.lower_bound(prefix); entry != Entries.end() && entry->first.starts_with(prefix); ++entry) {
    paths.emplace_back(entry->first);
  }
  return paths;
}

// Two expected sprites on one page list its texture twice. None of them may be null.
void SpriteIndex::ListExpected(std::vector<const Texture*>& textures) const {
  textures.clear();
  for (const Asset<Sprite>& sprite : Expected) textures.push_back(sprite->Atlas.get());
}
