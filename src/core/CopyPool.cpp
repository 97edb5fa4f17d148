/*
 * Keeps a list of copies for each template and hands out the first one that is inactive. `Take`
 * activates it, and `Release` makes it free again by deactivating it, so no separate list of free
 * copies is needed.
 */
#include "core/CopyPool.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/scene/Scene.h"

Ref<Object> CopyPool::Take(const Asset<Template>& original, Vec2 position, float angle, Object& home) {
  std::vector<Ref<Object>>& copies = Copies[original];
  // A null entry, whose copy no longer exists, also stops the search; it is dropped and a new copy
  // joins the end.
  const auto found = std::find_if(copies.begin(), copies.end(), [](auto& copy) { return !copy || !copy->IsActive(); });
  if (found != copies.end() && *found) {
    const Ref<Object> copy = *found;
    copy->SetPosition(position);
    copy->SetAngle(angle);
    copy->SetActive(true);
    return copy;
  }

  const bool replacing = found != copies.end();
  if (replacing) copies.erase(found);
  const Ref<Object> copy = Scene::Spawn(original, position, angle, home);
  if (replacing) Log::Debug("ObjectPool参照時にnullだったオブジェクト:", copy->Name);
  return copies.emplace_back(copy);
}

bool CopyPool::Release(Ref<Object> copy, Object& home) {
  if (!copy) return false;
  copy->SetParent(home);
  copy->SetActive(false);
  return true;
}

void CopyPool::Clear(Object& home) {
  home.DestroyChildren();
  Copies.clear();
}
