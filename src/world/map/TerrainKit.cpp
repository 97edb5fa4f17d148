#include "world/map/TerrainKit.h"

#include "platform/render/Sprite.h"
#include "platform/resources/ContentNode.h"

TerrainKit TerrainKit::Read(const ContentNode& node) {
  const std::string folder = node.Text() + '/';
  const auto piece = [&](const char* name) { return Resources::Load<Sprite>(folder + name); };
  return {.Fill = piece("Fill"),
          .Top = piece("Top"),
          .Side = piece("Side"),
          .Under = piece("Under"),
          .Corner = piece("Corner"),
          .Keel = piece("Keel"),
          .Standing = Resources::LoadMatching<Sprite>(folder + "Standing/*"),
          .Hanging = Resources::LoadMatching<Sprite>(folder + "Hanging/*"),
          .Buried = Resources::LoadMatching<Sprite>(folder + "Buried/*")};
}
