/*
 * Loads the lists of layer, sorting layer and tag names and turns a name into its position in its
 * list. The order in the content file therefore decides the indices, and with them the mask bits
 * and the drawing depth.
 */
#include "platform/scene/Layers.h"

#include <algorithm>

#include "platform/Concat.h"
#include "platform/resources/ContentNode.h"

namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name, std::string_view kind) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) throw ContentError(Concat("unknown ", kind, " '", name, "'"));
  return static_cast<int>(found - names.begin());
}

}  // namespace

// The empty name takes index 0 for no tag, so the file's tags start at 1.
LayerNames::LayerNames() : Tags{""} {
  const Asset<ContentNode> file = Resources::Load<ContentNode>("Layers");
  for (const ContentNode& name : file->At("Layers").List()) Layers.push_back(name.Text());
  for (const ContentNode& name : file->At("SortingLayers").List()) SortingLayers.push_back(name.Text());
  for (const ContentNode& name : file->At("Tags").List()) Tags.push_back(name.Text());
}

int LayerNamed(std::string_view name) { return IndexOf(LayerNames::Current().Layers, name, "layer"); }

int TagNamed(std::string_view name) { return IndexOf(LayerNames::Current().Tags, name, "tag"); }

// The layer at index 3 gives 1 << 3, or 8; the mask has bits for indices 0 to 31.
LayerMask LayerMask::Named(std::string_view layer) { return {1u << LayerNamed(layer)}; }

LayerMask LayerMask::Read(const ContentNode& node) {
  if (node.IsScalar()) return Named(node.Text());
  // An empty list leaves no bit set, and a repeated name changes nothing.
  LayerMask mask;
  for (const ContentNode& name : node.List()) mask.Bits |= Named(name.Text()).Bits;
  return mask;
}

SortingLayer SortingLayer::Named(std::string_view name) {
  return {IndexOf(LayerNames::Current().SortingLayers, name, "sorting layer")};
}

SortingLayer SortingLayer::Read(const ContentNode& node) { return Named(node.Text()); }
