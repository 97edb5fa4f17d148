#include "enemies/EnemyRadarUI.h"

#include <algorithm>

#include "core/MainManager.h"
#include "core/ZoomCamera2D.h"

void EnemyRadarUI::OnCreate() {
  if (!Instance.Claim(*this)) return;
  IconList.assign(Self().Children().begin(), Self().Children().end());
  OutRangeEnemyList.resize(IconList.size());
}

void EnemyRadarUI::OnFrame() {
  const Vec2 camera = ZoomCamera2D::Instance->Position();
  for (size_t slot = 0; slot < IconList.size(); ++slot) {
    const Ref<Object> enemy = OutRangeEnemyList[slot];
    IconList[slot]->SetActive(static_cast<bool>(enemy));
    if (enemy) IconList[slot]->SetAngle(MainManager::GetAim(camera, enemy->Position()));
  }
}

void EnemyRadarUI::EnemyListAdd(Ref<Object> obj) {
  const auto end = OutRangeEnemyList.end();
  if (std::find(OutRangeEnemyList.begin(), end, obj) != end) return;
  const auto free = std::find(OutRangeEnemyList.begin(), end, nullptr);
  if (free != end) *free = obj;
}

void EnemyRadarUI::EnemyListRemove(Ref<Object> obj) {
  std::replace(OutRangeEnemyList.begin(), OutRangeEnemyList.end(), obj, Ref<Object>());
}

void EnemyRadarUI::EnemyListReset() { std::fill(OutRangeEnemyList.begin(), OutRangeEnemyList.end(), nullptr); }
