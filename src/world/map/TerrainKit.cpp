/*
 * Loads a kit from the folder that content names. Plain pieces load by fixed names and props by
 * pattern, and each prop takes its movement and parts from the entry of `Motions` that bears its
 * picture's name. Entries in use are remembered by address, so that leftovers can be reported.
 */
#include "world/map/TerrainKit.h"

#include <set>

#include "platform/render/Sprite.h"
#include "platform/scene/Schema.h"

TerrainKit TerrainKit::Read(const ContentNode& node, Object& map) {
  const std::string folder = node.Text() + '/';
  const Asset<ContentNode> motions = Resources::Load<ContentNode>(folder + "Motions");
  const auto piece = [&](const char* name) { return Resources::Load<Sprite>(folder + name); };
  std::set<const ContentNode*> used;
  const auto prop = [&](const Asset<Sprite>& picture) {
    TerrainProp read{.Picture = picture};
    // The foundation may have no picture, and then there is no name to look up.
    const ContentNode* entry = picture ? motions->Find(picture->Name) : nullptr;
    if (entry) entry->Locating([&] { Codec<TerrainProp>::Read(read, *entry, map); });
    used.insert(entry);
    return read;
  };
  const auto props = [&](const char* pattern) {
    std::vector<TerrainProp> group;
    for (const auto& picture : Resources::LoadMatching<Sprite>(folder + pattern)) group.push_back(prop(picture));
    return group;
  };
  TerrainKit kit{.Fill = piece("Fill"),
                 .Top = piece("Top"),
                 .Side = piece("Side"),
                 .Under = piece("Under"),
                 .Corner = piece("Corner"),
                 .Keel = piece("Keel"),
                 .Standing = props("Standing/*"),
                 .Hanging = props("Hanging/*"),
                 .Buried = props("Buried/*"),
                 .Foundation = prop(Resources::Find<Sprite>(folder + "Foundation"))};
  // This must follow the building of the kit, which fills `used`. A misspelt name would otherwise
  // go unnoticed and leave its prop without motion.
  for (const ContentNode& entry : motions->Map()) {
    if (!used.contains(&entry)) entry.Fail("the kit has no prop of this name");
  }
  return kit;
}
