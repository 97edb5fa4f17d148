// The patterns of Vozo's second, fourth and fifth phases, which last until her gauge breaks.

#include "core/ScreenEffectManager.h"
#include "enemies/bosses/area5/Area5Boss.h"

namespace {

using enum EnemyBullet::BulletType;

constexpr EnemyBulletParams kCircle = DriftingBullet(Circle, 0.5f);
constexpr EnemyBulletParams kSquare = DriftingBullet(Square, 0.5f, 2);
constexpr EnemyLaserParams kTrackingLaser = TimedLaser(2.5f, 999, 0.2f);

constexpr float kDiagonal = 45;
constexpr float kVolleySeconds = 1.5f;

}  // namespace

// The sub-patterns run beside this routine and watch Fight.SubPattern for themselves. The awaited
// lasers never finish, so no line after them would be reached.
Routine Area5Boss::AttackPattern_21() {
  co_await TakeTheCentre();
  Start(SubPattern_21_1());
  Start(SubPattern_21_2());
  co_await TrackingLasers(1);
}

Routine Area5Boss::AttackPattern_41() {
  co_await TakeTheCentre();
  Start(SubPattern_41_1());
  Start(SubPattern_41_2());
  Start(SubPattern_41_3());
  co_await TrackingLasers(1);
}

Routine Area5Boss::AttackPattern_51() {
  co_await TakeTheCentre();
  // Merging and sending happen with no wait between them, so no physics step sees the two spheres
  // merged but still bound for an earlier target.
  Spheres.SphereMarge(false, true, false, true);
  ScreenEffectManager::Instance->ScreenEffect_Basic();
  Spheres.Send(VozoSpheres::kGreen, {-2.9f, 0});
  Spheres.Send(VozoSpheres::kYellow, {2.9f, 0});
  Start(SubPattern_51_1());
  Start(SubPattern_51_2());
  co_await TrackingLasers(kArms);
}

Routine Area5Boss::TrackingLasers(int count) {
  // Aims afresh at each call, so the whole wheel follows the player while the lasers keep their
  // even spacing.
  const auto heading = [this, count](int laser) { return RingHeading(AimAtPlayer(Vozo), laser, count); };
  std::vector<Ref<Object>> lasers;
  for (int i = 0; i < count; ++i) lasers.push_back(Guns.FireLaser(Vozo, heading(i), kTrackingLaser));
  while (true) {
    // Each frame covers a share of the remaining angle equal to the frame's length: a laser 30
    // degrees off turns 0.5 degrees in 1/60 s, and slows as it closes in.
    for (int i = 0; i < count; ++i) lasers[i]->SetAngle(LerpAngle(lasers[i]->Angle(), heading(i), Time::Delta()));
    co_await NextFrame();
  }
}

Routine Area5Boss::OpenSubPattern() {
  // Raised before the wait, not after it, so that if the flag is cleared during these two seconds
  // the caller's loop fires nothing.
  Fight.SubPattern = true;
  co_await WaitTime(2);
}

/// Wide crosses of deltas, upright and diagonal by turns.
Routine Area5Boss::SubPattern_21_1() {
  co_await OpenSubPattern();
  for (float base = 0; Fight.SubPattern; base += kDiagonal) {
    // The flag is read only between sets, so a set once begun fires all three volleys. They share
    // one heading and follow each other along the same lines.
    for (int volley = 0; volley < 3; ++volley) {
      Guns.FireCross(Vozo, base, {.HalfWidth = 15, .Gaps = 6}, kSlowDelta);
      PlayShotSound(2, -0.3f);
      co_await WaitTime(0.12f);
    }
    co_await WaitTime(2);
  }
}

/// Strings of circles that quarter the arena.
Routine Area5Boss::SubPattern_21_2() {
  co_await OpenSubPattern();
  while (Fight.SubPattern) {
    for (int volley = 0; volley < 7; ++volley) {
      Guns.FireRing(Vozo, kUp, kArms, DriftingBullet(Circle, 0.4f));
      PlayShotSound(0, -0.4f);
      co_await WaitTime(0.1f);
    }
    co_await WaitTime(1);
  }
}

/// Knots of circles that draw out along the diagonals.
Routine Area5Boss::SubPattern_41_1() {
  co_await OpenSubPattern();
  while (Fight.SubPattern) {
    // All five rings leave in the same frame on the same headings. Only the step from 0.5 to 0.54
    // pulls them apart.
    for (int i = 0; i < 5; ++i) Guns.FireRing(Vozo, kDiagonal, kArms, DriftingBullet(Circle, 0.5f + 0.01f * i));
    PlayShotSound(0, -0.4f);
    co_await WaitTime(kVolleySeconds);
  }
}

/// Two crosses of deltas that turn against each other.
Routine Area5Boss::SubPattern_41_3() {
  co_await OpenSubPattern();
  for (float base = 0; Fight.SubPattern; base += kDiagonal) {
    // The base moves on by 2 for each pair of rings and by 45 more between salvos, so the first
    // salvo uses 0 to 8 and the second starts at 55. At base 0 the two rings coincide.
    for (int i = 0; i < 5; ++i, base += 2) {
      Guns.FireRing(Vozo, base, kArms, kSlowDelta);
      Guns.FireRing(Vozo, -base, kArms, kSlowDelta);
    }
    PlayShotSound(2);
    co_await WaitTime(kVolleySeconds);
  }
}

/// Rings from the two spheres at the walls, which turn against each other.
Routine Area5Boss::SubPattern_51_1() {
  co_await OpenSubPattern();
  for (float base = 0; Fight.SubPattern; base += 15) {
    // Six volleys add 6 and the outer loop 15, so the sets start at 0, 21 and 42. A ring of 12
    // repeats every 30 degrees, so successive sets fill different gaps.
    for (int volley = 0; volley < 6; ++volley, ++base) {
      Guns.FireRing(Spheres.Green(), base, 12, kSlowDelta);
      Guns.FireRing(Spheres.Yellow(), -base, 12, kCircle);
      PlayShotSound(2);
      co_await WaitTime(0.1f);
    }
    co_await WaitTime(4);
  }
}

Routine Area5Boss::AimedCrosses(Fan arm) {
  co_await OpenSubPattern();
  while (Fight.SubPattern) {
    // The aim is taken anew for each volley, every 1.5 seconds.
    Guns.FireCross(Vozo, AimAtPlayer(Vozo), arm, kSquare);
    PlayShotSound(1);
    co_await WaitTime(kVolleySeconds);
  }
}
