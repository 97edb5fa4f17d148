#pragma once

#include <map>

#include "platform/Service.h"
#include "platform/render/Sprite.h"

/// The bake's list of textures and of the sprites on them.
class SpriteIndex : public Service<SpriteIndex> {
 public:
  SpriteIndex();

  Asset<Sprite> Load(std::string_view path);
  std::vector<std::string> List(std::string_view folder) const;

  /// The path of the sprite that holds a texel of a texture that is held; empty if none does.
  std::string_view PathAt(const Texture& texture, Vec2 texel) const;

  /// Replaces `textures` with those of all the sprites that are held.
  void ListLoaded(std::vector<const Texture*>& textures) const;

  /// Names the sprites that the game is about to show, in place of those named before, for loading ahead.
  void Expect(std::vector<Asset<Sprite>> sprites) { Expected = std::move(sprites); }

  /// Replaces `textures` with those of the expected sprites.
  void ListExpected(std::vector<const Texture*>& textures) const;

 private:
  struct Page {
    /// Its line of the index, after the first word.
    std::string_view Line;

    /// Shared by its sprites, and gone with the last of them.
    std::weak_ptr<const Texture> Loaded;
  };

  struct Entry {
    size_t PageNumber = 0;

    /// Its line of the index, after the path.
    std::string_view Line;
  };

  std::string Text;
  std::vector<Page> Pages;
  std::map<std::string_view, Entry> Entries;
  std::vector<Asset<Sprite>> Expected;
};
