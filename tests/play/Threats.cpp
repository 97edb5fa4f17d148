/*
 * Keeps a list of what can hurt the archer, as a person would come to notice it, and judges places
 * by it. `Watch` has to run once a frame: it gathers bullets and bodies near her and lasers at any
 * distance, and `See` compares each with its last sighting to get its speed and turn. `DangerAt`
 * carries these hazards forward in time and adds up how deep a point lies in them.
 */
#include "play/Threats.h"

#include "core/ObjectPool.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyLaser.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Scene.h"
#include "player/PlayerBase.h"
#include "player/Targets.h"

namespace {

// From a quarter of a second to three quarters.
constexpr int kQuickestFrames = 15;
constexpr int kSlowestFrames = 45;

constexpr float kMisjudgedDegrees = 12;

/// How far from the archer things are followed.
constexpr float kAttention = 2.5f;

/// Further than anything moves in a frame: a pooled object has been used again.
constexpr float kLeap = 0.3f;

// What is taken to hurt, and the berth that is given to it.
constexpr float kBulletRadius = 0.07f;
constexpr float kBodyRadius = 0.2f;
constexpr float kBeamRadius = 0.07f;
constexpr float kBerth = 0.1f;

constexpr float kLongestBeam = 20;
constexpr float kAimLineWeight = 0.5f;

bool IsNear(const Object& object) { return Distance(object.Position(), PlayerBase::Instance->Position()) < kAttention; }

}  // namespace

void Threats::Watch() {
  ++Frame;
  Hazards.clear();
  WatchBullets();
  WatchBodies();
  WatchLasers();
  // What was not seen in this frame is forgotten, and has to be noticed anew if it comes back.
  std::erase_if(Sightings, [this](const auto& entry) { return entry.second.LastFrame != Frame; });
}

void Threats::WatchBullets() {
  if (EnemyBulletPool::Instance->BulletCount == 0) return;
  for (const Object* bullet : EnemyBulletPool::Instance->Self().Children()) {
    if (bullet->IsActive() && IsNear(*bullet)) See(*bullet, {.Radius = kBulletRadius});
  }
}

void Threats::WatchBodies() {
  for (const std::string_view tag : kTargetTags) {
    for (const Object* body : Scene::Tagged(tag)) {
      if (IsNear(*body)) See(*body, {.Radius = kBodyRadius});
    }
  }
}

void Threats::WatchLasers() {
  for (const Object* object : ObjectPool::instance->Self().Children()) {
    const Ref<EnemyLaser> laser = object->IsActive() ? object->Get<EnemyLaser>() : nullptr;
    if (!laser || laser->laserstatus == EnemyLaser::LaserStatus::ShotEnd) continue;

    const Vec2 start = object->Position();
    const auto end = Physics::LineCast(start, start + object->Up() * kLongestBeam, PlayerBase::Instance->GroundedLayer);
    // A beam that meets no terrain within `kLongestBeam` is left out.
    if (!end) continue;
    See(*object, {.Radius = std::max(kBeamRadius, object->Get<LineRenderer>()->StartWidth / 2),
                  .Length = Distance(start, end->Point),
                  .Weight = laser->laserstatus == EnemyLaser::LaserStatus::Shooting ? 1 : kAimLineWeight});
  }
}

void Threats::See(const Object& object, Hazard hazard) {
  hazard.Position = object.Position();
  hazard.Angle = object.Angle();

  Sighting& last = Sightings[&object];
  if (last.LastFrame == 0 || Distance(last.Position, hazard.Position) > kLeap) {
    last.NoticedFrame = Frame + Eye.Int(kQuickestFrames, kSlowestFrames);
    last.Error = Eye.Float(-kMisjudgedDegrees, kMisjudgedDegrees);
  }
  // A move of 0.05 in one frame is a speed of 3 a second. A first sighting has no true last
  // position, but its hazard is held back for at least 15 frames, and by then the speed is real.
  hazard.Velocity = Rotated(hazard.Position - last.Position, last.Error) / Clock::kStep;
  hazard.Turn = AngleBetween(last.Angle, hazard.Angle) / Clock::kStep;
  // Written last, because the lines above need the old values.
  last = {hazard.Position, hazard.Angle, last.NoticedFrame, Frame, last.Error};
  if (Frame >= last.NoticedFrame) Hazards.push_back(hazard);
}

float Threats::DangerAt(Vec2 point, float seconds) const {
  float danger = 0;
  for (const Hazard& hazard : Hazards) {
    Vec2 gap = point - (hazard.Position + hazard.Velocity * seconds);
    if (hazard.Length > 0) {
      const Vec2 along = Heading(hazard.Angle + hazard.Turn * seconds);
      // Leaves the gap to the nearest point of the beam, which the clamp keeps between its two
      // ends.
      gap -= along * std::clamp(Dot(gap, along), 0.0f, hazard.Length);
    }
    const float reach = hazard.Radius + kBerth;
    if (Dot(gap, gap) >= reach * reach) continue;
    // A bullet reaches 0.07 + 0.1 = 0.17. At a gap of 0.12 the depth is 0.5, which adds a quarter
    // of the weight; at 0.07 or less it adds all of it.
    const float depth = Clamp01((reach - gap.Length()) / kBerth);
    danger += hazard.Weight * depth * depth;
  }
  return danger;
}
