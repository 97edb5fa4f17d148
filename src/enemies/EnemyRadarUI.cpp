#include "enemies/EnemyRadarUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/MainManager.h"
#include "core/ZoomCamera2D.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/UiRect.h"

namespace {

/// A walk round the edge of a frame, anticlockwise from its lower left corner.
class EdgeWalk {
 public:
  explicit EdgeWalk(const Rect& frame) : Frame(frame), Size(frame.Size()) {}

  float Length() const { return 2 * (Size.X + Size.Y); }

  /// How far along the walk the point of the edge nearest to `point` lies.
  float Along(Vec2 point) const {
    const Vec2 p = point - Frame.Min;
    const float bottom = p.Y;
    const float right = Size.X - p.X;
    const float top = Size.Y - p.Y;
    const float left = p.X;
    const float nearest = std::min({bottom, right, top, left});
    if (nearest == bottom) return std::clamp(p.X, 0.0f, Size.X);
    if (nearest == right) return Size.X + std::clamp(p.Y, 0.0f, Size.Y);
    if (nearest == top) return Size.X + Size.Y + std::clamp(Size.X - p.X, 0.0f, Size.X);
    return 2 * Size.X + Size.Y + std::clamp(Size.Y - p.Y, 0.0f, Size.Y);
  }

  Vec2 At(float along) const {
    float s = std::fmod(along, Length());
    if (s < 0) s += Length();
    if (s < Size.X) return Frame.Min + Vec2{s, 0};
    s -= Size.X;
    if (s < Size.Y) return Frame.Min + Vec2{Size.X, s};
    s -= Size.Y;
    if (s < Size.X) return Frame.Min + Vec2{Size.X - s, Size.Y};
    s -= Size.X;
    return Frame.Min + Vec2{0, Size.Y - s};
  }

 private:
  Rect Frame;
  Vec2 Size;
};

/// Moves places on a loop of the given length as little as it can so that no two are nearer than `spacing`, keeping
/// their order. `places` is sorted.
void SpreadOnLoop(std::vector<float>& places, float length, float spacing) {
  const size_t count = places.size();
  if (count < 2) return;
  spacing = std::min(spacing, length / static_cast<float>(count));

  // Cut the loop open in its widest gap, so that what is crowded stays together.
  size_t cut = 0;
  float widest = -1;
  for (size_t i = 0; i < count; ++i) {
    const float gap = i + 1 < count ? places[i + 1] - places[i] : places[0] + length - places[i];
    if (gap > widest) widest = gap, cut = (i + 1) % count;
  }
  std::rotate(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(cut), places.end());
  for (size_t i = 1; i < count; ++i) {
    if (places[i] < places[i - 1]) places[i] += length;
  }

  // Crowds grow from the left: each stands evenly spaced around the mean of where its members would be.
  struct Crowd {
    size_t First;
    size_t Count;
    float Sum;
    float Start(float gap) const { return Sum / static_cast<float>(Count) - gap * static_cast<float>(Count - 1) / 2; }
  };
  // Kept from one call to the next, so that a frame needs no new memory.
  thread_local std::vector<Crowd> crowds;
  crowds.clear();
  for (size_t i = 0; i < count; ++i) {
    crowds.push_back({i, 1, places[i]});
    while (crowds.size() > 1) {
      const Crowd& last = crowds.back();
      Crowd& before = crowds[crowds.size() - 2];
      if (before.Start(spacing) + spacing * static_cast<float>(before.Count) <= last.Start(spacing)) break;
      before.Count += last.Count;
      before.Sum += last.Sum;
      crowds.pop_back();
    }
  }
  for (const Crowd& crowd : crowds) {
    for (size_t i = 0; i < crowd.Count; ++i) {
      places[crowd.First + i] = crowd.Start(spacing) + spacing * static_cast<float>(i);
    }
  }
  // Back in the order in which they came, so that each place stays with its arrow.
  std::rotate(places.begin(), places.end() - static_cast<std::ptrdiff_t>(cut), places.end());
}

}  // namespace

void EnemyRadarUI::Describe(Schema<EnemyRadarUI>& schema) {
  schema.Field("SideMargin", &EnemyRadarUI::SideMargin)
      .Field("TopMargin", &EnemyRadarUI::TopMargin)
      .Field("BottomMargin", &EnemyRadarUI::BottomMargin)
      .Field("Spacing", &EnemyRadarUI::Spacing);
}

void EnemyRadarUI::OnCreate() {
  if (!Instance.Claim(*this)) return;
  IconList.assign(Self().Children().begin(), Self().Children().end());
  for (const Ref<Object>& icon : IconList) ArrowList.push_back(icon->Require<UiRect>("Arrow"));
  OutRangeEnemyList.resize(IconList.size());
}

void EnemyRadarUI::OnFrame() {
  const Vec2 camera = ZoomCamera2D::Instance->Position();
  const Rect frame = Frame();
  const EdgeWalk edge(frame);

  // Each arrow would stand where its turn meets the frame; those that would crowd one another move apart along it.
  Shown.clear();
  for (size_t slot = 0; slot < IconList.size(); ++slot) {
    const Ref<Object> enemy = OutRangeEnemyList[slot];
    IconList[slot]->SetActive(static_cast<bool>(enemy));
    if (!enemy) continue;
    const float angle = MainManager::GetAim(camera, enemy->Position());
    IconList[slot]->SetAngle(angle);
    Shown.push_back({edge.Along(Heading(angle) * ReachAt(frame, angle)), angle, slot});
  }
  std::sort(Shown.begin(), Shown.end(), [](const ShownArrow& a, const ShownArrow& b) { return a.Along < b.Along; });
  Places.clear();
  for (const ShownArrow& arrow : Shown) Places.push_back(arrow.Along);
  SpreadOnLoop(Places, edge.Length(), Spacing);
  for (size_t i = 0; i < Shown.size(); ++i) {
    ArrowList[Shown[i].Slot]->Position = Rotated(edge.At(Places[i]), -Shown[i].Angle);
  }
}

Rect EnemyRadarUI::Frame() const {
  // The whole screen, also beyond the canvas's column, around its middle.
  const Vec2 half = Screen::Size() / Canvas::Scale() / 2;
  return {{-half.X + SideMargin, -half.Y + BottomMargin}, {half.X - SideMargin, half.Y - TopMargin}};
}

float EnemyRadarUI::ReachAt(const Rect& frame, float angle) {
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
