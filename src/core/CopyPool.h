#pragma once

#include <map>
#include <vector>

#include "platform/resources/Asset.h"
#include "platform/scene/Object.h"

/// Copies of templates that are used again and again. A copy is free while it is not active.
class CopyPool {
 public:
  /// Where copies are made in advance.
  static constexpr Vec2 kOutOfSight{-10000, -10000};

  /// The first free copy, placed and then activated, or a new one under `home`.
  Ref<Object> Take(const Asset<Template>& original, Vec2 position, float angle, Object& home);

  /// Puts a copy back under `home` and deactivates it. False when there is no copy to release.
  static bool Release(Ref<Object> copy, Object& home);

  /// Destroys all that lies under `home` and forgets every copy.
  void Clear(Object& home);

 private:
  std::map<Asset<Template>, std::vector<Ref<Object>>> Copies;
};
