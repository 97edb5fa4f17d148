/*
 * Drives the clock's movement and its resets between attacks and phases. Routines only set targets
 * for the centre's spin and the ring's radius and spin; `OnPhysicsStep` carries the present values
 * toward them, and `AttackPreRotate` waits until the ring's have arrived. Phases count from 1, so
 * the first entry of `kPhases` belongs to phase 1.
 */
#include "enemies/bosses/area4/Area4Boss.h"

#include "core/MainManager.h"
#include "enemies/bosses/BossRig.h"
#include "platform/scene/Schema.h"

namespace {

// Each number matches the ending of an `AttackPattern_` name that `Describe` registers, so a new
// pattern needs an entry in both.
const BossPhase kPhases[] = {
    {.Patterns = {0, 1, 2, 4}},     // The ring is wide, and the wall stands.
    {.Patterns = {20}},             // Closed.
    {.Patterns = {0, 1, 2, 3, 4}},  // Wide again, and turning the other way.
    {.Patterns = {20}},             // Closed again.
    {.Patterns = {50}},             // Gone.
};

// The last entry of `kPhases`, counted from 1; the two must change together.
constexpr int kRinglessPhase = 5;

/// What a second changes the centre's spin by.
constexpr float kCentreSpinChange = 1;

}  // namespace

void Area4Boss::Describe(Schema<Area4Boss>& schema) {
  schema.Field("Sphere", &Area4Boss::Sphere)
      .Field("BossParts", &Area4Boss::BossParts)
      .Field("RingRoot", &Area4Boss::RingRoot)
      .Field("RadCalcObj", &Area4Boss::RadCalcObj)
      .Field("CenterWall", &Area4Boss::CenterWall)
      .Field("NowRingDistance", &Area4Boss::NowRingDistance)
      .Field("RingRootTargetRad", &Area4Boss::RingRootTargetRad)
      .Field("RingRotateSpeed", &Area4Boss::RingRotateSpeed)
      .Method("ReadyMotionCoroutine", &Area4Boss::ReadyMotionCoroutine)
      .Method("PhaseReset", &Area4Boss::PhaseReset)
      .Method("DestroyReset", &Area4Boss::DestroyReset)
      .Method("AttackPattern_0", &Area4Boss::AttackPattern_0)
      .Method("AttackPattern_1", &Area4Boss::AttackPattern_1)
      .Method("AttackPattern_2", &Area4Boss::AttackPattern_2)
      .Method("AttackPattern_3", &Area4Boss::AttackPattern_3)
      .Method("AttackPattern_4", &Area4Boss::AttackPattern_4)
      .Method("AttackPattern_20", &Area4Boss::AttackPattern_20)
      .Method("AttackPattern_50", &Area4Boss::AttackPattern_50)
      .Include(&Area4Boss::Fight)
      .Include(&Area4Boss::Turrets);
}

void Area4Boss::OnCreate() {
  Fight.Attach(*this, kPhases);
  Guns.Attach(*this);
}

// The centre moves first because the ring parts take their headings from it. Spins are degrees a
// step, so `Turn` gets them without `Time::Delta()`, which scales only their rate of change.
void Area4Boss::OnPhysicsStep() {
  Object& centre = *Centre();
  centre.SetPosition(MoveToward(centre.Position(), CenterMoveTargetPos, CenterMoveSpeed * Time::Delta()));
  PlaceRing();
  TurnRing();
  CenterRotateNowSpeed = MoveToward(CenterRotateNowSpeed, CenterRotateSpeed, kCentreSpinChange * Time::Delta());
  centre.Turn(CenterRotateNowSpeed);
}

// Each part keeps its present direction and changes only its radius, measured from the origin, so
// the centre has to rest there for the headings to hold.
void Area4Boss::PlaceRing() {
  // The clamped value is written back so that `AttackPreRotate` can finish: a request for 0.5
  // becomes 0.9, which `NowRingDistance` can reach.
  RingDistance = std::max(RingDistance, kClosedRadius);
  NowRingDistance = MoveToward(NowRingDistance, RingDistance, RingMoveSpeed * Time::Delta());
  for (const Ref<Object> part : std::span(BossParts).subspan(1)) {
    RadCalcObj->SetAngle(HeadingOf(part, Facing::Outward));
    part->SetPosition(RadCalcObj->Up() * NowRingDistance);
  }
}

void Area4Boss::TurnRing() {
  const float change = RingRotateSpeed * Time::Delta();
  if (ringrotatemode == RingRotateMode::AutoRotate) {
    RingRotateNowSpeed = MoveToward(RingRotateNowSpeed, RingRotateMaxSpeed, change);
    RingRoot->Turn(RingRotateNowSpeed);
  } else {
    // The share applies to what is left of the turn, so the ring slows as it nears the target.
    // `RingRotateNowSpeed` stays as it was in this mode.
    RingRoot->SetAngle(LerpAngle(RingRoot->Angle(), RingRootTargetRad, change));
  }
}

float Area4Boss::HeadingOf(Ref<Object> part, Facing facing) const {
  const float inward = MainManager::GetAim(part->Position(), Centre()->Position());
  return facing == Facing::Inward ? inward : inward + 180;
}

/// The boss's only lines are the chains between the hours, which go with them.
void Area4Boss::BlowOffRing() {
  // Both `PhaseReset` and `AttackPattern_50` ask for this, so the first ring part's state tells
  // whether the ring is still there to shatter.
  if (BossParts.at(1)->IsActiveSelf()) BossRig::Shatter(BossParts, 1);
}

// The ring overshoots to 1.25 while the boss unfolds, then settles back to 1.05.
Routine Area4Boss::ReadyMotionCoroutine() {
  RingMoveSpeed = 5;
  RingDistance = 1.25f;
  co_await BossFight::Unfold();
  RingDistance = 1.05f;
}

void Area4Boss::PhaseReset() {
  // `Fight.Phase` has already moved on to the new phase here.
  const int endedPhase = Fight.Phase - 1;
  if (endedPhase >= 3) CenterWall->SetActive(false);
  Centre()->SetAngle(0);
  CenterRotateSpeed = 0;
  // Clearing both flags lets the old side loops end and the next `OpenPattern` start the yellow
  // turrets again.
  Fight.SubPattern = false;
  isSubPattern0Active = false;
  if (Fight.Phase >= kRinglessPhase) BlowOffRing();
  Fight.OpenPhase();
}

/// Unlike the other bosses, it lets the side routines run on: the yellow turrets fire until the phase ends.
Routine Area4Boss::AttackReset() {
  Log::Debug("AttackReset");
  Turrets.SetTracking(false);
  if (Fight.Phase >= 2) CenterWall->SetActive(false);
  co_await WaitTime(1);
}

// Both the radius and the spin must match their targets exactly. With `SpinUp`'s change of 0.1 a
// second, going from rest to 0.3 takes three seconds, and reversing from 0.3 to -0.3 takes six.
// Only `AutoRotate` changes the spin, so a `RadFix` call must pass the speed that the ring already
// has.
Routine Area4Boss::AttackPreRotate(RingRotateMode Setringringrotatemode, float SetRingMoveSpeed, float SetRingDistance,
                                   float SetRingRotateMaxSpeed, float SetRingRotateSpeed, float SetCenterRotateSpeed) {
  if (Fight.Phase >= 3) CenterWall->SetActive(false);
  ringrotatemode = Setringringrotatemode;
  RingMoveSpeed = SetRingMoveSpeed;
  RingDistance = SetRingDistance;
  RingRotateMaxSpeed = SetRingRotateMaxSpeed;
  RingRotateSpeed = SetRingRotateSpeed;
  CenterRotateSpeed = SetCenterRotateSpeed;
  while (NowRingDistance != RingDistance || RingRotateNowSpeed != RingRotateMaxSpeed) co_await WaitFrame();
}
