#pragma once

#include "platform/scene/Component.h"

class UiImage;
class UiText;

/// The archer's picture, name and stat list, as the pause, status, compare and bag windows show them.
struct StatusPanel {
  /// The pause window's panel has none.
  Ref<UiImage> Frame;
  Ref<UiImage> CharaIcon;
  Ref<UiText> CharaNameText;
  Ref<UiText> ModText;

  /// Its parts are the children of `root` whose names start with `prefix`.
  static StatusPanel Find(Object& root, std::string_view prefix = "S_");

  void Reload() const;
};
