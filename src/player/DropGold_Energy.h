#pragma once

#include <vector>

#include "platform/scene/Component.h"

class SpriteRenderer;

/// A pooled coin or spark of teleport energy. It hangs still until the archer comes near or the floor is cleared.
class DropGold_Energy : public Component {
 public:
  enum class DropType { Gold, Energy };

  /// Set by whoever takes it from the pool.
  DropType droptype = DropType::Gold;

  /// A coin's worth, in hundreds of gold.
  int DropPoint = 1;
  LayerMask HitLayer;
  std::vector<Asset<Sprite>> GoldSpriteList;
  std::vector<Asset<Sprite>> EnSpriteList;

  static void Describe(Schema<DropGold_Energy>& schema);

  /// Starts its flight to the archer.
  void HomingEnabled() { Homing = true; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void Animate();
  void Collect();

  Ref<SpriteRenderer> Ren;
  bool Homing = false;
  double SpriteAnimCount = 0;
  int SpriteAnimNum = 0;
};
