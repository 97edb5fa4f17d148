#pragma once

#include <span>

#include "platform/scene/Component.h"

class UiImage;
class UiText;

/// The colour of the frame round what is selected; every other frame is white.
constexpr Color kSelectedFrame = kMagenta;

/// The picture of a piece of equipment in a frame of its rarity's colour.
struct ItemIcon {
  Ref<UiImage> Icon;
  Ref<UiImage> RarityFrame;

  void Show(Object& item) const;
  void Clear() const;
};

/// Describes one piece of equipment in the compare, bag and status windows.
struct ItemPanel {
  Ref<UiImage> Frame;
  ItemIcon Picture;
  Ref<UiText> TypeText;
  Ref<UiText> NameText;
  Ref<UiText> ModText;

  /// The status window's panels have none.
  Ref<UiText> Caption;
  int CaptionRow = 0;

  /// Its parts are the children of `root` whose names start with `prefix`.
  static ItemPanel Find(Object& root, std::string_view prefix);
  static ItemPanel FindWorn(Object& root);
  static ItemPanel FindSelected(Object& root);

  /// Names the kind by the item's slot, unless another text is given.
  void Show(Object& item, std::string_view kind = {}) const;
  void Clear() const;

  /// Panels side by side set their names, and their mods, at one size.
  static void MatchSizes(std::span<const ItemPanel> panels);
};
