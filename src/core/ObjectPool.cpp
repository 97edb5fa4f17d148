/*
 * Fills the shared pool ahead of play, at creation and after each reset, so that arrows and
 * pickups are ready before they are needed.
 */
#include "core/ObjectPool.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Schema.h"

namespace {

constexpr int kArrows = 200;
constexpr int kPickups = 100;

}  // namespace

void ObjectPool::Describe(Schema<ObjectPool>& schema) { schema.Field("PrePool", &ObjectPool::PrePool); }

void ObjectPool::OnCreate() {
  if (!instance.Claim(*this)) return;
  LightArrowSpriteList = Resources::LoadAll<Sprite>("Sprite/Effect/LightArrow");
  Prefill();
}

void ObjectPool::Prefill() {
  if (!PrePool) return;
  const Asset<Template> arrow = Resources::Load<Template>("PlayerAttack/LightArrow/LightArrow");
  const Asset<Template> pickup = Resources::Load<Template>("MapObj/DropGoldEnergy");
  // Every copy is taken before the first is released; releasing in between could hand the same
  // copy out again.
  for (int i = 0; i < kArrows; ++i) GetPooled(arrow, CopyPool::kOutOfSight)->Name = "LightArrow";
  for (int i = 0; i < kPickups; ++i) GetPooled(pickup, CopyPool::kOutOfSight);
  AllPooling();
}

void ObjectPool::AllPooling() {
  for (Object* copy : Self().Children()) ReleasePooled(copy);
}

void ObjectPool::ResetPool() {
  pooledObjects.Clear(Self());
  Prefill();
}
