#pragma once

#include "platform/scene/Component.h"

class SpriteRenderer;

/// The two rings that close in on the archer, so that the eye finds her on a new floor.
class SpawnMarker {
 public:
  void PlayerMakerGet(Object& player);
  void Pop();
  void PlayerMakerUpdate();

 private:
  void SetShown(bool shown);

  Ref<SpriteRenderer> PlayerMaker1;
  Ref<SpriteRenderer> PlayerMaker2;
  bool PlayerMakerAnimation = false;
  float PlayerMakerAnimTimeCount = 0;
};
