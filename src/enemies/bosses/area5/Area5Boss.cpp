/*
 * Sets up the fight's parts, moves and colours the boss, and carries out the steps around a phase
 * change and her defeat. Patterns and resets write VozoMoveTargetPos, and OnPhysicsStep steers
 * towards it and moves the spheres with the same limits. OnFrame reads Fight.Phase and
 * ShieldEffectEnabled and eases the glow and wings towards that phase's look. On defeat
 * DestroyReset comes first, and EndDestroy then undoes the dark tint that it left on the spheres.
 */
#include "enemies/bosses/area5/Area5Boss.h"

#include "core/BGMPool.h"
#include "core/MainManager.h"
#include "enemies/EnemyBase.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/Follower.h"
#include "player/PlayerBase.h"

namespace {

// One row for each phase, and each number is the ending of an AttackPattern_ method that Describe
// registers. A row with a single number has an endless pattern, so nothing has to be chosen after
// it.
const BossPhase kPhases[] = {
    {.Patterns = {11, 12, 13, 14}},
    {.Patterns = {21}},
    {.Patterns = {11, 12, 13, 14}},
    {.Patterns = {41}},
    {.Patterns = {51}},
};

// Indexed by phase less one, in step with kPhases. A phase without an entry here shows no glow,
// wings or trail.
constexpr Color kPhaseColors[] = {{1, 0.5f, 0.1f}, {1, 0.2f, 1}, {0.2f, 1, 1}, {0.2f, 1, 0.2f}, kWhite};
constexpr float kGlowAlpha = 0.3f;

/// The share of the way to its colour that the glow goes in a second.
constexpr float kGlowRate = 3;

/// Her wings take only a tinge of the phase's colour, or bullets of that colour would be lost against them.
constexpr Color kWingViolet{0.8f, 0.55f, 1};
constexpr float kWingTinge = 0.4f;

constexpr EnemyLaserParams kOpeningShot{.SetSize = 0.5f, .ShotEndTime = 0.1f};
constexpr Color kSpentSphere{0.25f, 0.25f, 0.25f, 1};

// Closes a share of the remaining gap at each call, so it starts fast and settles gently: in a
// frame of 1/60 s the share is 3/60, or 5%.
void BlendGlow(SpriteRenderer& glow, Color target) { glow.Tint = Lerp(glow.Tint, target, kGlowRate * Time::Delta()); }

}  // namespace

void Area5Boss::Describe(Schema<Area5Boss>& schema) {
  schema.Field("Vozo", &Area5Boss::Vozo)
      .Field("PlayerFollower", &Area5Boss::PlayerFollower)
      .Field("ShieldEffect", &Area5Boss::ShieldEffect)
      .Field("Wings", &Area5Boss::Wings)
      .Field("Trail", &Area5Boss::Trail)
      .Method("WaitMotionCoroutine", &Area5Boss::WaitMotionCoroutine)
      .Method("ReadyMotion", &Area5Boss::ReadyMotion)
      .Method("BattleStartCoroutine", &Area5Boss::BattleStartCoroutine)
      .Method("PhaseChange", &Area5Boss::PhaseChange)
      .Method("PhaseReset", &Area5Boss::PhaseReset)
      .Method("DestroyReset", &Area5Boss::DestroyReset)
      .Method("EndDestroy", &Area5Boss::EndDestroy)
      .Method("AttackPattern_11", &Area5Boss::AttackPattern_11)
      .Method("AttackPattern_12", &Area5Boss::AttackPattern_12)
      .Method("AttackPattern_13", &Area5Boss::AttackPattern_13)
      .Method("AttackPattern_14", &Area5Boss::AttackPattern_14)
      .Method("AttackPattern_21", &Area5Boss::AttackPattern_21)
      .Method("AttackPattern_41", &Area5Boss::AttackPattern_41)
      .Method("AttackPattern_51", &Area5Boss::AttackPattern_51)
      .Include(&Area5Boss::Fight)
      .Include(&Area5Boss::Body)
      .Include(&Area5Boss::Spheres);
}

void Area5Boss::OnCreate() {
  Self().Name = "Boss_Area5";
  Fight.Attach(*this, kPhases);
  Guns.Attach(*this);
  Body.Attach(Vozo, Vozo);
  Spheres.Attach();
  VozoRB2D = Body.RB2D;
  PlayerFollower_s = PlayerFollower->Require<Follower>();
  // Her target is where she already stands, so she stays put until a pattern names another place.
  VozoMoveTargetPos = Vozo->Position();
  PlayerFollower_s->FirstShield();
  Start(EventShot());
}

void Area5Boss::OnPhysicsStep() {
  // Once her life is gone neither she nor the spheres are moved any more, and the damage pose
  // stays on.
  if (Fight.enemybase->EnemyLife > 0) {
    Body.Steer(VozoVel, VozoMoveTargetPos);
    Spheres.Step(Body.MaxMoveSpeed, Body.AddMoveSpeed);
    Body.KeepInArena();
    actionanim = Body.Face(PlayerPosition());
  } else {
    actionanim = ActionAnim::Damage;
  }
  Body.ShowPose(actionanim);
}

void Area5Boss::OnFrame() {
  const int phase = Fight.Phase;
  // The range test comes before the lookup because phase 0, or one past the table, would read
  // outside it.
  const bool lit = ShieldEffectEnabled && phase >= 1 && phase <= std::ssize(kPhaseColors);
  const Color color = lit ? kPhaseColors[phase - 1] : kClearBlack;
  // The second test matters: clear black given the glow's alpha would leave a dark veil instead of
  // nothing.
  BlendGlow(*ShieldEffect, lit ? color.WithAlpha(kGlowAlpha) : kClearBlack);
  for (int wing = 0; wing < std::ssize(Wings); ++wing) {
    // In phase 3 wings 0, 1 and 2 are lit. In phase 1 the red of wing 0 is 0.8 + 0.4 * (1 - 0.8) =
    // 0.88.
    BlendGlow(*Wings[wing], lit && wing < phase ? Lerp(kWingViolet, color, kWingTinge) : kClearBlack);
  }
  Trail->Emitting = lit;
  Trail->StartColor = color;
}

Routine Area5Boss::EventShot() {
  co_await WaitTime(0.05f);
  Guns.FireLaserAtPlayer(Vozo, kOpeningShot);
}

void Area5Boss::WaitMotionCoroutine() {
  Log::Debug("WaitMotion1");
  PlayerFollower_s->movingmode = Follower::MovingMode::Event_Up;
  PlayerBase::Instance->EventRecovery();
}

void Area5Boss::ReadyMotion() {
  Log::Debug("ReadyMotion");
  PlayerFollower_s->FirstShieldOff();
}

Routine Area5Boss::BattleStartCoroutine() {
  co_await BossFight::AwaitBattle();
  PlayerFollower_s->BattleStart();
  Fight.OpenPhase();
}

void Area5Boss::PhaseChange() {
  PlayerFollower_s->ShieldEnd();
  // AttackPattern_12 fires for as long as this flag stands, so one carried over from the old phase
  // would pass for a shot still under way.
  MainShotCharge = false;
  Body.Halt(VozoVel);
  // Without this she would set off again, after the halt, for the place that the old pattern had
  // chosen.
  VozoMoveTargetPos = Vozo->Position();
  Spheres.SphereCollect();
  Fight.PhaseChange();
}

Routine Area5Boss::PhaseReset() {
  Fight.AttackPatternReload();
  // Awaited, so that the phase's first pattern begins only when the beam has run its course.
  co_await PhaseAttackLaser();
  Fight.StartOpener();
}

void Area5Boss::DestroyReset() {
  Fight.End();
  BGMPool::Instance->AllBGMEnd(true, 5);
  ShieldEffectEnabled = false;
  ReleaseCompany();
  Body.Halt(VozoVel);
  // Brings merged spheres back under SphereRoot, the one parent that ReleaseCompany moves to the
  // map. A sphere left under the still parent would not go with it.
  Spheres.SphereCollect();
  Spheres.Tint(kSpentSphere);
  // She has fought in front of her lasers, but the ending's effect has to cover her.
  Body.Ren->SortingLayer = ShieldEffect->SortingLayer;
}

void Area5Boss::EndDestroy() {
  Spheres.Tint(kWhite);
  ReleaseCompany();
}

void Area5Boss::ReleaseCompany() {
  PlayerFollower->SetParent(MainManager::Instance->MapObjPool);
  Spheres.SphereRoot->SetParent(MainManager::Instance->MapObjPool);
  PlayerFollower_s->BossDestroyReset();
}
