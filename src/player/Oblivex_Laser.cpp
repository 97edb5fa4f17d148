/*
 * Runs the beam through three states: the first unpaused frame only leaves ShotWait, then the ray
 * swells for ShotEndTime, then it narrows until it is gone and the object destroys itself. The
 * line's end is looked up anew on each later unpaused frame, and the line is hidden when there is
 * none.
 */
#include "player/Oblivex_Laser.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Time.h"

namespace {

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

  const std::optional<Vec2> end = Beam::End(Self(), GroundLayer);
  LineRen->SetEnabled(end.has_value());
  if (end) LineSetUp(*end);

  if (laserstatus == LaserStatus::Shooting) {
    if (end) Ray.Swell();
    // Time counts even without an end point, whereas narrowing waits until there is one.
    WaitElapsed += Time::Delta();
    if (Time::HasElapsed(WaitElapsed, ShotEndTime)) LaserShotEnd();
  } else if (end) {
    Ray.Narrow();
  }
  LineRen->StartWidth = Ray.DrawnWidth();

  if (Ray.IsGone()) {
    // The stars are placed from this object, so they come before its destruction.
    ElaseParticle();
    Self().Destroy();
  }
}

void Oblivex_Laser::LineSetUp(Vec2 EndPos) { LineRen->Points = {Position(), EndPos}; }

void Oblivex_Laser::LaserShotEnd() {
  laserstatus = LaserStatus::ShotEnd;
  WaitElapsed = 0;
  Ray.RestartAnimation();
}

void Oblivex_Laser::ElaseParticle() const { Beam::LeaveSparks(Self(), GroundLayer, kStars); }
