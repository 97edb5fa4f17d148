/*
 * Draws damage numbers from a pool and limits how many show at once. `DamagePopUp` takes a copy,
 * scales it and passes value and colour to its `DamagePop`, which later calls `ReleasePooled`. The
 * shared count rises when a copy is enabled and falls on release.
 */
#include "core/DamageUI.h"

#include "core/DamagePop.h"
#include "platform/math/Random.h"
#include "platform/scene/Schema.h"

namespace {

constexpr Vec2 kScatter{0.15f, 0.2f};

/// By pop type.
constexpr std::array kScales{1.0f, 1.1f, 1.3f};

}  // namespace

void DamageUI::Describe(Schema<DamageUI>& schema) {
  schema.Field("DamagePop", &DamageUI::DamagePop).Field("PrePool", &DamageUI::PrePool);
}

void DamageUI::OnCreate() {
  if (!Instance.Claim(*this)) return;
  // Numbers that were showing when the last scene ended never counted themselves out.
  PopUICount = 0;
  if (!PrePool) return;
  for (int i = 0; i < PooledCount; ++i) GetPooled(DamagePop, Position() + CopyPool::kOutOfSight);
  // Released only after all are made: a copy freed inside the first loop would be taken again, and
  // the pool would hold one instead of 50.
  for (Object* number : Self().Children()) ReleasePooled(number);
}

void DamageUI::DamagePopUp(int _SetCount, Vec2 _SetPosition, PopType SetPopType) {
  if (PopUICount > PooledCount) return;
  const Vec2 offset{Random::Float(-kScatter.X, kScatter.X), Random::Float(-kScatter.Y, kScatter.Y)};
  const Ref<Object> number = GetPooled(DamagePop, _SetPosition + offset);

  const auto type = static_cast<size_t>(SetPopType);
  number->SetScale({kScales[type], kScales[type]});
  BaseColor = std::array{NormalColor, CriticalColor, PlayerColor}[type];
  // The `::` is needed because the member `DamagePop`, a template, hides the class.
  number->Require<::DamagePop>()->Show(_SetCount, BaseColor);
}

void DamageUI::ReleasePooled(Ref<Object> go) {
  if (CopyPool::Release(go, Self())) --PopUICount;
}
