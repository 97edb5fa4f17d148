#include "player/Oblivex_Laser.h"

#include "core/EffectManager.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Schema.h"

namespace {

constexpr float kReach = 50;

/// The flicker and the closing blink each change after this many frames.
constexpr int kBeatFrames = 3;
constexpr int kBlinkFrames = 5;

constexpr float kClosedWidth = 0.005f;
constexpr float kBlinkWidth = 0.01f;
constexpr int kStars = 30;

}  // namespace

void Oblivex_Laser::Describe(Schema<Oblivex_Laser>& schema) {
  schema.Field("GroundLayer", &Oblivex_Laser::GroundLayer);
}

void Oblivex_Laser::OnCreate() { LineRen = Require<LineRenderer>(); }

void Oblivex_Laser::OnFrame() {
  if (Time::IsStopped()) return;
  if (laserstatus == LaserStatus::ShotWait) {
    laserstatus = LaserStatus::Shooting;
    return;
  }

  const std::optional<Vec2> end = Cast();
  LineRen->SetEnabled(end.has_value());
  if (end) LineSetUp(*end);

  if (laserstatus == LaserStatus::Shooting) {
    if (end) Flicker();
    WaitElapsed += Time::Delta();
    if (WaitElapsed >= ShotEndTime) LaserShotEnd();
  } else if (end) {
    Close();
  }
}

std::optional<Vec2> Oblivex_Laser::Cast() const {
  const auto hit = Physics::LineCast(Position(), Position() + Self().Up() * kReach, GroundLayer);
  return hit ? std::optional(hit->Point) : std::nullopt;
}

void Oblivex_Laser::LineSetUp(Vec2 endPos) { LineRen->Points = {Position(), endPos}; }

void Oblivex_Laser::Flicker() {
  const float width = ++LaserShotAnimCount > kBeatFrames ? Size * Random::Looks().Float(1.05f, 1.2f) : Size;
  SetWidth(MoveToward(NowSize, width, width * Time::Delta()));
  if (LaserShotAnimCount > 2 * kBeatFrames) LaserShotAnimCount = 0;
}

void Oblivex_Laser::LaserShotEnd() {
  laserstatus = LaserStatus::ShotEnd;
  WaitElapsed = 0;
  EndAnimation = false;
  LaserShotAnimCount = 0;
}

void Oblivex_Laser::Close() {
  EndAnimation = EndAnimation || NowSize < kClosedWidth;
  if (!EndAnimation) return SetWidth(MoveToward(NowSize, 0, Size * Time::Delta() * 4));

  SetWidth(++LaserShotAnimCount > kBeatFrames ? kBlinkWidth : 0);
  if (LaserShotAnimCount > kBlinkFrames) {
    ElaseParticle();
    Self().Destroy();
  }
}

void Oblivex_Laser::SetWidth(float width) { LineRen->StartWidth = NowSize = width; }

void Oblivex_Laser::ElaseParticle() {
  const std::optional<Vec2> end = Cast();
  if (!end) return;
  for (int star = 0; star < kStars; ++star) {
    const Vec2 point = Lerp(Position(), *end, Random::Looks().Float(0.1f, 0.9f));
    EffectManager::Instance->BulletParticleEmit_Star2(point, 1, 0.02f);
  }
}
