#pragma once

#include <vector>

#include "core/Singleton.h"
#include "enemies/EnemyBulletParams.h"

/// Owns every enemy bullet, as the children of an object that stays at the origin, and hands out the first idle one.
class EnemyBulletPool : public Component {
 public:
  static inline Singleton<EnemyBulletPool> Instance;

  /// Bullets in flight.
  int BulletCount = 0;
  std::vector<Asset<Sprite>> CircleSpriteList;
  std::vector<Asset<Sprite>> SquareSpriteList;
  std::vector<Asset<Sprite>> DeltaSpriteList;

  static void Describe(Schema<EnemyBulletPool>& schema);

  /// Fires one bullet. The pool grows when all are busy.
  void BulletInstant(const EnemyBulletParams& params);

  /// Ends every bullet in flight: silently, or each with its burst of particles.
  void AllPooling(bool QuickPool);
  void BulletPooling(Ref<Object> go);

  const std::vector<Asset<Sprite>>& FramesOf(EnemyBullet::BulletType type) const;

  /// For a bullet that has been switched off or destroyed: its entry may be handed out again.
  void MarkIdle(int entry);

 private:
  void OnCreate() override;

  EnemyBullet& TakeBullet();
  EnemyBullet& AddBullet();
  void RemoveEntry(int entry);

  Asset<Template> Bullet;
  std::vector<Ref<Object>> ObjList;
  std::vector<Ref<EnemyBullet>> BulletList;

  /// A heap with the lowest entry on top, so that firing into a full sky costs no walk over it.
  std::vector<int> IdleEntries;
};
