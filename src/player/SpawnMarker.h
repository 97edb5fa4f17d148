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

  Ref<Object> PlayerMaker1, PlayerMaker2;
  Ref<SpriteRenderer> PlayerMaker1Ren, PlayerMaker2Ren;
  bool PlayerMakerAnimation = false;
  double PlayerMakerAnimTimeCount = 0;
};
