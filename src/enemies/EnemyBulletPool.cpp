/*
 * Hands out bullets by index and takes them back. ObjList and BulletList run in parallel, and a
 * bullet's Entry is its index in both, which any removal must preserve. IdleEntries holds the
 * indices that are free; they get there when a bullet's OnDisable calls MarkIdle, and firing takes
 * the lowest one out.
 */
#include "enemies/EnemyBulletPool.h"

#include <algorithm>
#include <functional>

#include "core/CopyPool.h"
#include "platform/scene/Schema.h"

namespace {

constexpr int kBulletsAtStart = 500;

}  // namespace

void EnemyBulletPool::Describe(Schema<EnemyBulletPool>& schema) {
  schema.Field("Bullet", &EnemyBulletPool::Bullet)
      .Field("CircleSpriteList", &EnemyBulletPool::CircleSpriteList)
      .Field("SquareSpriteList", &EnemyBulletPool::SquareSpriteList)
      .Field("DeltaSpriteList", &EnemyBulletPool::DeltaSpriteList);
}

void EnemyBulletPool::OnCreate() {
  if (!Instance.Claim(*this)) return;
  // Switching a new bullet off is what puts its entry on the heap, through OnDisable. That needs
  // Instance, so the claim comes first.
  for (int made = 0; made < kBulletsAtStart; ++made) AddBullet().Self().SetActive(false);
}

void EnemyBulletPool::BulletInstant(const EnemyBulletParams& params) {
  ++BulletCount;
  EnemyBullet& bullet = TakeBullet();
  // The place is set before ParamSet, which may emit muzzle particles there.
  bullet.Self().SetPosition(params.position);
  bullet.Self().SetAngle(params.rad);
  bullet.Self().SetActive(true);
  bullet.ParamSet(params);
}

EnemyBullet& EnemyBulletPool::TakeBullet() {
  if (IdleEntries.empty()) return AddBullet();

  // This moves the lowest entry to the back, where it can be popped. MarkIdle must use the same
  // comparison, or the heap breaks.
  std::pop_heap(IdleEntries.begin(), IdleEntries.end(), std::greater());
  const int entry = IdleEntries.back();
  IdleEntries.pop_back();
  // An idle bullet may have been destroyed meanwhile; its entry is then dropped and a new bullet
  // is added at the end.
  if (ObjList[entry]) return *BulletList[entry];

  RemoveEntry(entry);
  EnemyBullet& replacement = AddBullet();
  Log::Debug("ObjectPool参照時にnullだったオブジェクト:", replacement.Self().Name);
  return replacement;
}

EnemyBullet& EnemyBulletPool::AddBullet() {
  const Ref<Object> object = Scene::Spawn(Bullet, CopyPool::kOutOfSight, 0, Self());
  EnemyBullet& bullet = *object->Require<EnemyBullet>();
  bullet.Entry = static_cast<int>(ObjList.size());
  ObjList.push_back(object);
  BulletList.emplace_back(bullet);
  return bullet;
}

void EnemyBulletPool::RemoveEntry(int entry) {
  // Both lists lose the same index to stay in parallel. When entry 3 goes, the bullet with Entry 5
  // becomes 4.
  ObjList.erase(ObjList.begin() + entry);
  BulletList.erase(BulletList.begin() + entry);
  for (const Ref<EnemyBullet>& bullet : BulletList) {
    if (bullet && bullet->Entry > entry) --bullet->Entry;
  }

  // It was the lowest idle entry, so the others all move down by one and stay a heap.
  for (int& idle : IdleEntries) --idle;
}

void EnemyBulletPool::MarkIdle(int entry) {
  IdleEntries.push_back(entry);
  std::push_heap(IdleEntries.begin(), IdleEntries.end(), std::greater());
}

void EnemyBulletPool::BulletPooling(Ref<Object> go) {
  if (!go) return;
  // Bullets treat their local place as their world place, which holds only under this parent.
  if (go->Parent().Get() != &Self()) go->SetParent(Self());
  go->SetActive(false);
  --BulletCount;
}

void EnemyBulletPool::AllPooling(bool QuickPool) {
  for (const Ref<EnemyBullet>& bullet : BulletList) {
    // Idle bullets are passed over, or they would burst and be counted down again.
    if (!bullet || !bullet->Self().IsActive()) continue;
    if (QuickPool) {
      BulletPooling(bullet->Self());
    } else {
      bullet->BulletElase();
    }
  }
  // Setting zero outright also drops bullets that were destroyed in flight without passing through
  // BulletPooling.
  BulletCount = 0;
}

const std::vector<Asset<Sprite>>& EnemyBulletPool::FramesOf(EnemyBullet::BulletType type) const {
  if (type == EnemyBullet::BulletType::Circle) return CircleSpriteList;
  return type == EnemyBullet::BulletType::Square ? SquareSpriteList : DeltaSpriteList;
}
