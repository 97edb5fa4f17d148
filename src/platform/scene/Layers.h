#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

class ContentNode;

/// The names that content/Layers.yaml allows.
struct LayerNames : Service<LayerNames> {
  LayerNames();

  std::vector<std::string> Layers;
  std::vector<std::string> SortingLayers;
  std::vector<std::string> Tags;
};

/// A set of the layers that objects lie on. Content writes one name or a list of names.
struct LayerMask {
  uint32_t Bits = 0;

  static LayerMask Named(std::string_view layer);
  static LayerMask Read(const ContentNode& node);
};

/// A depth at which things are drawn; higher indices lie in front. Content writes its name.
struct SortingLayer {
  int Index = 0;

  static SortingLayer Named(std::string_view name);
  static SortingLayer Read(const ContentNode& node);

  friend bool operator==(SortingLayer, SortingLayer) = default;
};

/// The index of a layer; an unknown name is a content error.
int LayerNamed(std::string_view name);

/// The index of a tag, with 0 for no tag; an unknown name is a content error.
int TagNamed(std::string_view name);
