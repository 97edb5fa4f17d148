/*
 * Runs a boss's fight as a chain of patterns drawn from a shuffle bag. Attach binds it to the boss
 * and its phase table; BattleStartCoroutine then fills the bag and starts the phase's opener, and
 * a pattern that ends asks RandomAttackSelect for the next. Patterns are started by name on the
 * boss component, which is where their routines are described.
 */
#include "enemies/bosses/BossFight.h"

#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

namespace {

/// The share of what is left to white that the gem gains in a second, and the red at which it counts as lit.
constexpr float kGemLightRate = 1.5f;
constexpr float kGemLit = 0.98f;

}  // namespace

void BossFight::Describe(Schema<BossFight>& schema) {
  // The three intro messages go back through the boss by name, so a routine that the boss
  // describes itself is the one that runs.
  schema.Field("TestAttackMode", &BossFight::TestAttackMode)
      .Field("TestAttackPattern", &BossFight::TestAttackPattern)
      .Method("WaitMotion1", [](BossFight& fight) { fight.Boss->Call("WaitMotionCoroutine"); })
      .Method("ReadyMotion", [](BossFight& fight) { fight.Boss->Call("ReadyMotionCoroutine"); })
      .Method("BattleStart", [](BossFight& fight) { fight.Boss->Call("BattleStartCoroutine"); })
      .Method("PhaseChange", &BossFight::PhaseChange)
      .Method("WaitMotionCoroutine", &BossFight::WaitMotionCoroutine)
      .Method("BattleStartCoroutine", &BossFight::BattleStartCoroutine);
}

void BossFight::Attach(Component& boss, std::span<const BossPhase> phases) {
  Boss = boss;
  Phases = phases;
  enemybase = boss.Require<EnemyBase>();
}

// Phases count from 1, the table from 0. With two entries, phase 2 gives the second and phase 3
// gives null, which leaves the bag empty after a reload.
const BossPhase* BossFight::CurrentPhase() const {
  return Phase >= 1 && Phase <= std::ssize(Phases) ? &Phases[Phase - 1] : nullptr;
}

void BossFight::AttackPatternReload() {
  Log::Debug("AttackPatternリロード");
  AttackPatternList.clear();
  if (const BossPhase* phase = CurrentPhase()) AttackPatternList = phase->Patterns;
}

void BossFight::OpenPhase() {
  AttackPatternReload();
  StartOpener();
}

void BossFight::StartOpener() {
  const BossPhase* phase = CurrentPhase();
  // The opener's place is counted in the full list, so it fits only a bag from which nothing has
  // been drawn yet.
  StartFromBag(phase ? phase->Opener : 0);
}

void BossFight::DrawPattern() {
  if (TestAttackMode) {
    StartPattern(TestAttackPattern);
  } else if (AttackPatternList.empty()) {
    AttackPatternReload();
    StartFromBag(0);
  } else {
    StartFromBag(Random::Below(static_cast<int>(AttackPatternList.size())));
  }
}

void BossFight::RandomAttackSelect() {
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  DrawPattern();
}

void BossFight::StartFromBag(int place) {
  if (place >= std::ssize(AttackPatternList)) {
    Log::Debug("The boss has no pattern to start in phase ", Phase);
    return;
  }
  const int number = AttackPatternList[place];
  AttackPatternList.erase(AttackPatternList.begin() + place);
  StartPattern(number);
}

void BossFight::StartPattern(int number) {
  const std::string name = Concat("AttackPattern_", number);
  // A number without a described method starts nothing, though StartFromBag has already taken it
  // out of the bag.
  if (!Boss->Type().FindMethod(name)) return;
  Log::Debug(name);
  Boss->Call(name);
}

void BossFight::PhaseChange() {
  enemybase->LaserALlElase(true);
  ++Phase;
  // The phase is raised before this so that PhaseReset sees the new number. Stopping after the
  // call would also end whatever routine PhaseReset had begun.
  Boss->StopAllRoutines();
  Boss->Call("PhaseReset");
}

void BossFight::End() {
  Log::Debug("DestroyReset");
  Boss->StopAllRoutines();
}

Routine BossFight::WaitMotionCoroutine() {
  Log::Debug("WaitMotion1");
  SoundPool::Instance->PlaySound("Vanish1", 0, 0.7f);
  const Ref<SpriteRenderer> gem = Boss->Require<SpriteRenderer>("PartsRoot/Center/Sphere");
  do {
    // Each frame closes a share of the gap, so the tint nears white without reaching it: at 0.02 s
    // a frame the share is 0.03. Hence the loop ends at a red of 0.98 and the last step is a jump.
    gem->Tint = Lerp(gem->Tint, kWhite, Time::Delta() * kGemLightRate);
    co_await WaitFrame();
  } while (gem->Tint.R < kGemLit);
  gem->Tint = kWhite;
  Log::Debug("SphereLightEnd");
}

Routine BossFight::Unfold() {
  Log::Debug("ReadyMotion");
  SoundPool::Instance->PlaySound("Vanish1", 0, 1.3f);
  ZoomCamera2D::Instance->CameraShake(3, 0.05f);
  co_await WaitTime(0.15f);
  SoundPool::Instance->PlaySound("Vanish1", 0, 1);
  ZoomCamera2D::Instance->CameraShake(5, 0.2f);
}

Routine BossFight::AwaitBattle() {
  Log::Debug("BattleStart");
  co_await WaitTime(0.5f);
}

Routine BossFight::BattleStartCoroutine() {
  co_await AwaitBattle();
  OpenPhase();
}

Routine BossFight::AttackReset() {
  Log::Debug("AttackReset");
  SubPattern = false;
  co_await WaitTime(1);
}
