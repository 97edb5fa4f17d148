#pragma once

#include "core/CopyPool.h"
#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// Shows pooled damage numbers where hits land.
class DamageUI : public Component {
 public:
  enum class PopType { Normal, Critical, Player };

  static inline Singleton<DamageUI> Instance;

  /// The numbers now shown.
  static inline int PopUICount = 0;

  bool PrePool = true;

  static void Describe(Schema<DamageUI>& schema);

  /// Does nothing while more than `PooledCount` numbers are shown.
  void DamagePopUp(int _SetCount, Vec2 _SetPosition, PopType SetPopType);

  Ref<Object> GetPooled(const Asset<Template>& original, Vec2 position, float rotation = 0) {
    return pooledObjects.Take(original, position, rotation, Self());
  }
  void ReleasePooled(Ref<Object> go);

 private:
  void OnCreate() override;

  Asset<Template> DamagePop;
  int PooledCount = 50;
  Color BaseColor = kWhite;
  Color NormalColor = kWhite;
  Color CriticalColor{1, 0.7f, 0};
  Color PlayerColor = kRed;
  CopyPool pooledObjects;
};
