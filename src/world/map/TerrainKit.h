#pragma once

#include <vector>

#include "world/map/TerrainProp.h"

class ContentNode;
class Object;

/// The pictures that dress the ground of one place. Each has its pivot on the ground's face.
struct TerrainKit {
  /// One unit square; it repeats both ways.
  Asset<Sprite> Fill;

  /// Strips that repeat each unit along a face. The side and the corner face left.
  Asset<Sprite> Top;
  Asset<Sprite> Side;
  Asset<Sprite> Under;
  Asset<Sprite> Corner;

  /// Hangs under ground that floats.
  Asset<Sprite> Keel;

  /// Scenery for floors, for ceilings and for the depth of the ground.
  std::vector<TerrainProp> Standing;
  std::vector<TerrainProp> Hanging;
  std::vector<TerrainProp> Buried;

  /// An opaque bay, pivoted at its upper left, that repeats under a map's floor. A kit may have none.
  TerrainProp Foundation;

  /// Content names the kit's folder.
  static TerrainKit Read(const ContentNode& node, Object& map);
};
