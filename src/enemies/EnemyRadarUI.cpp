#include "enemies/EnemyRadarUI.h"

#include <algorithm>
#include <limits>

#include "core/MainManager.h"
#include "core/ZoomCamera2D.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/UiRect.h"

void EnemyRadarUI::Describe(Schema<EnemyRadarUI>& schema) {
  schema.Field("SideMargin", &EnemyRadarUI::SideMargin)
      .Field("TopMargin", &EnemyRadarUI::TopMargin)
      .Field("BottomMargin", &EnemyRadarUI::BottomMargin);
}

void EnemyRadarUI::OnCreate() {
  if (!Instance.Claim(*this)) return;
  IconList.assign(Self().Children().begin(), Self().Children().end());
  for (const Ref<Object>& icon : IconList) ArrowList.push_back(icon->Require<UiRect>("Arrow"));
  OutRangeEnemyList.resize(IconList.size());
}

void EnemyRadarUI::OnFrame() {
  const Vec2 camera = ZoomCamera2D::Instance->Position();
  for (size_t slot = 0; slot < IconList.size(); ++slot) {
    const Ref<Object> enemy = OutRangeEnemyList[slot];
    IconList[slot]->SetActive(static_cast<bool>(enemy));
    if (!enemy) continue;
    const float angle = MainManager::GetAim(camera, enemy->Position());
    IconList[slot]->SetAngle(angle);
    ArrowList[slot]->Position = {0, ReachAt(angle)};
  }
}

float EnemyRadarUI::ReachAt(float angle) const {
  // The whole screen, also beyond the canvas's column, around its middle.
  const Vec2 half = Screen::Size() / Canvas::Scale() / 2;
  const Rect frame{{-half.X + SideMargin, -half.Y + BottomMargin}, {half.X - SideMargin, half.Y - TopMargin}};
  const Vec2 way = Heading(angle);

  float reach = std::numeric_limits<float>::max();
  if (way.X > 0) reach = std::min(reach, frame.Max.X / way.X);
  if (way.X < 0) reach = std::min(reach, frame.Min.X / way.X);
  if (way.Y > 0) reach = std::min(reach, frame.Max.Y / way.Y);
  if (way.Y < 0) reach = std::min(reach, frame.Min.Y / way.Y);
  return std::max(reach, 0.0f);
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
