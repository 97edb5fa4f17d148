#pragma once

#include "core/CopyPool.h"
#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// The shared pool of what comes and goes often: arrows, pickups, lasers and after-images.
class ObjectPool : public Component {
 public:
  static inline Singleton<ObjectPool> instance;

  bool PrePool = true;
  std::vector<Asset<Sprite>> LightArrowSpriteList;

  static void Describe(Schema<ObjectPool>& schema);

  Ref<Object> GetPooled(const Asset<Template>& original, Vec2 position, float rotation = 0) {
    return pooledObjects.Take(original, position, rotation, Self());
  }
  void ReleasePooled(Ref<Object> go) { CopyPool::Release(go, Self()); }

  /// Releases every copy that still lies under the pool.
  void AllPooling();

  /// Destroys every copy and fills the pool anew.
  void ResetPool();

 private:
  void OnCreate() override;
  void Prefill();

  CopyPool pooledObjects;
};
