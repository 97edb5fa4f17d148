/*
 * Moves the view each frame, then eases its zoom, then shifts four background layers by the new
 * position. The order matters: in normal mode ZoomSize works from target2 and OutRangeTargetDis,
 * which the look functions set while Follow runs. The two object modes skip Follow and glide to
 * their object instead. Shakes run as routines beside all this and move the parent object.
 */
#include "core/ZoomCamera2D.h"

#include "enemies/EnemyManager.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ScrollingLayer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"

namespace {

// Half the view's height on a 9:16 screen, in world units.
constexpr float kObjectSize = 1.8f;
// Also the smallest size that normal mode may reach.
constexpr float kZoomInSize = 2.2f;
constexpr float kNearSize = 2.7f;

// Per game second.
constexpr float kZoomSpeed = 2.5f;
constexpr float kGlideSpeed = 9;
constexpr float kFullFollowSpeed = 3;

/// How far from the archer the view may be pulled, on each axis.
constexpr float kLeash = 0.7f;
// An enemy this far away or farther is never taken as the nearest.
constexpr float kFarthestTarget = 999;

constexpr int kMostShakes = 3;
constexpr float kSmallestShake = 0.01f;
constexpr float kJoltSeconds = 0.03f;
constexpr float kJoltDecay = 0.7f;

}  // namespace

void ZoomCamera2D::Describe(Schema<ZoomCamera2D>& schema) {
  schema.Field("targetcameratype", &ZoomCamera2D::targetcameratype)
      .Field("CameraMoveSpeed", &ZoomCamera2D::CameraMoveSpeed)
      .Field("MaxZoomSize", &ZoomCamera2D::MaxZoomSize);
}

void ZoomCamera2D::OnCreate() {
  if (!Instance.Claim(*this)) return;
  CameraRoot = Self().Parent();
  _camera = Require<Camera>();
  BG1mat = Require<ScrollingLayer>("BGset/BG1");
  BG2mat = Require<ScrollingLayer>("BGset/BG2");
  BG3mat = Require<ScrollingLayer>("BGset/BG3");
  BG4mat = Require<ScrollingLayer>("BGset/BG4");
}

void ZoomCamera2D::OnFrame() {
  target1 = PlayerBase::Instance->Position();
  const std::vector<Object*>& enemies = Scene::Tagged("ActiveEnemy");
  CameraTarget.assign(enemies.begin(), enemies.end());

  // With no object to look at, the object modes leave the view where it is but still set the zoom.
  if (zoommode != ZoomMode::ObjectZoom && zoommode != ZoomMode::ObjectZoomWide) {
    Follow();
  } else if (ZoomTargerObj) {
    Self().SetPosition(MoveToward(Position(), ZoomTargerObj->Position(), kGlideSpeed * Time::Delta()));
  }
  AspectFixed(ZoomSize(), false);

  BG1mat->Offset = Position() * 0.025f;
  BG2mat->Offset = Position() * 0.075f;
  BG3mat->Offset = Position() * 0.06f;
  BG4mat->Offset = Position() * 0.05f;
}

void ZoomCamera2D::Follow() {
  const Vec2 pull = (targetcameratype == TargetCameraType::Normal ? LookAtAll() : LookAtNearest()) - target1;
  // Each axis is held on its own: a pull of (2, 0.3) becomes (0.7, 0.3).
  const Vec2 goal = target1 + Vec2{std::clamp(pull.X, -kLeash, kLeash), std::clamp(pull.Y, -kLeash, kLeash)};

  // The farther the archer has run from the middle, the faster the view comes after her.
  const float dt = Time::Delta();
  const float distance = Distance(Position(), target1);
  // From one unit up, the distance is nudged toward 3. At 2 units and a frame of 1/60 s it becomes
  // 2.05, which at a follow speed of 3 allows a step of about 0.1.
  const float urgency = distance < 1 ? distance : MoveToward(distance, 3.0f, 3 * dt);
  // From 0, the speed takes 1.5 game seconds to reach 3.
  CameraMoveSpeed = MoveToward(CameraMoveSpeed, kFullFollowSpeed, 2 * dt);
  Self().SetPosition(MoveToward(Position(), goal, urgency * dt * CameraMoveSpeed));
}

Vec2 ZoomCamera2D::LookAtAll() {
  CenterList.clear();
  for (const Ref<Object>& target : CameraTarget) CenterList.push_back((target1 + target->Position()) / 2);
  // Tells ZoomSize that every enemy pulled the view this frame.
  target2 = target1;

  OutRangeTargetDis = 0;
  Vec2 look = target1;
  for (const Vec2 midpoint : CenterList) {
    OutRangeTargetDis = std::max(OutRangeTargetDis, Distance(target1, midpoint));
    // Each midpoint takes half the weight, so later enemies count for more: from 0, midpoints 2
    // and 4 give 1 and then 2.5, while 4 and 2 give 2.
    look = (look + midpoint) / 2;
  }
  return look;
}

Vec2 ZoomCamera2D::LookAtNearest() {
  Ref<Object> nearest;
  float least = kFarthestTarget;
  for (const Ref<Object>& target : CameraTarget) {
    const float distance = Distance(target1, target->Position());
    if (distance >= least) continue;
    least = distance;
    nearest = target;
  }
  // Without an enemy in reach, OutRangeTargetDis keeps its last value.
  if (!nearest) return target1;

  OutRangeTargetDis = least;
  // A new nearest enemy skips the slow build-up of speed.
  if (nearest != _BeforeNearObj) CameraMoveSpeed = kFullFollowSpeed;
  _BeforeNearObj = nearest;
  return (target1 + nearest->Position()) / 2;
}

float ZoomCamera2D::ZoomSize() const {
  if (zoommode == ZoomMode::ObjectZoom) return kObjectSize;
  if (zoommode == ZoomMode::ZoomIn) return kZoomInSize;
  // ObjectZoomWide comes through here as well: it glides to its object at the widest size.
  if (zoommode != ZoomMode::Normal || EnemyManager::Instance->EnemyPool->ChildCount() > 1) return MaxZoomSize;
  // The positions are equal after LookAtAll, which gives the fixed size. Otherwise the size grows
  // with the nearest enemy's distance: 1.5 units with a maximum of 3.5 give 2.625.
  const float near = target1 == target2 ? kNearSize : MaxZoomSize * OutRangeTargetDis * 0.5f;
  // MaxZoomSize must not be below kZoomInSize, since std::clamp needs its bounds in order.
  return std::clamp(near, kZoomInSize, MaxZoomSize);
}

/// Every portrait screen sees the same width of the field.
void ZoomCamera2D::AspectFixed(float SetTargetOrthgraphicSize, bool SetQuick) {
  const float aspect = Screen::Size().X / Screen::Size().Y;
  // A 9:16 screen keeps the size as it is, and a 9:18 one gets 1.125 times as much height. On a
  // 16:9 screen the size is halved.
  const float fitted = SetTargetOrthgraphicSize * (aspect <= 1 ? 0.5625f : 0.5f * 1.7777778f) / aspect;
  _camera->OrthographicSize =
      SetQuick ? fitted : MoveToward(_camera->OrthographicSize, fitted, kZoomSpeed * Time::Delta());
}

void ZoomCamera2D::ObjectZoomIn(Ref<Object> SetTargetObj, bool QuickZoom) {
  ZoomTargerObj = SetTargetObj;
  zoommode = ZoomMode::ObjectZoom;
  // Otherwise OnFrame glides there and eases the size over the coming frames.
  if (!QuickZoom) return;
  QuickLook(SetTargetObj);
  AspectFixed(kObjectSize, true);
}

void ZoomCamera2D::CameraShake(int count, float size) {
  // A size of 0 would leave Shake only zero offsets to draw, and its loop would never end.
  if (count > 0 && size >= kSmallestShake) Start(Shake(count, size));
}

Routine ZoomCamera2D::Shake(int count, float size) {
  if (++ShakeCount > kMostShakes) co_return;

  const std::array<float, 3> ways{0, size, -size};
  Vec2 offset;
  // Either axis may draw 0, but not both, or the shake would not be seen.
  while (offset == Vec2{}) {
    offset.X = Random::Pick(ways);
    offset.Y = Random::Pick(ways);
  }
  for (int jolt = 0; jolt < count; ++jolt) {
    CameraRoot->Move(offset);
    co_await WaitRealSeconds(kJoltSeconds);
    // Undone before the offset shrinks, or the root would drift a little with each jolt. A size of
    // 0.1 gives jolts of 0.1, 0.07, 0.049 and so on.
    CameraRoot->Move(-offset);
    co_await WaitRealSeconds(kJoltSeconds);
    offset *= kJoltDecay;
  }
  ShakeCount = 0;
}
