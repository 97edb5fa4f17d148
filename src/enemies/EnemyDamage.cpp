/*
 * Takes an enemy from a hit to its death and drops. Damage turns away hits that must not count,
 * and LoseLife applies the rest. When life runs out, a boss goes to BreakGauge, which opens the
 * next phase or starts its fall, while others go to EnemyDestroy. Hits can nest, because lightning
 * and blasts reach other enemies before the first call returns, so isDestroy marks a death before
 * it is played out.
 */
#include "core/DamageUI.h"
#include "core/EffectManager.h"
#include "core/MainManager.h"
#include "core/ObjectPool.h"
#include "core/ScreenEffectManager.h"
#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/bosses/BossGage.h"
#include "platform/math/Random.h"
#include "player/DropGold_Energy.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "ui/GameOverWindow.h"

namespace {

constexpr float kPhaseShelterSeconds = 5;

}  // namespace

void EnemyBase::Damage(const EnemyHit& hit) {
  if (isDestroy || !Time::HasRunOut(isPhaseChangeInbisible) || FixedInbisible ||
      PlayerBase::Instance->PlayerLife == 0) {
    return;
  }
  if (enemymode == EnemyMode::Large) return;

  // Its fall would give control back to an archer who has given up.
  if (enemymode == EnemyMode::Boss && !PlayerBase::Instance->b_controll_enabled) return;
  if (enemymode == EnemyMode::BossParts) {
    // The boss makes all the tests above for itself, and the part's own life stays as it is.
    BossRootEnemyBase->Damage(hit);
    return;
  }

  if (EnemyLife > 0) LoseLife(hit);

  // Chained lightning can come back round and finish this enemy first; it dies only once.
  if (EnemyLife > 0 || isDestroy) return;
  if (enemymode == EnemyMode::Boss) {
    BreakGauge();
  } else {
    // Set before the death is played out, so that a hit coming back during it is turned away.
    isDestroy = true;
    // Passing true skips the elemental effect and the blast on neighbours. A core never sets them
    // off, and neither does an enemy killed by an explosion, which keeps blasts from spreading
    // without end.
    EnemyDestroy(kDeathExplosionDamage, hit.SetCritical, hit.Set_Explosion || enemymode == EnemyMode::Core);
  }
}

// Damage is rounded down to whole points: 150 percent of 15 gives 22.
void EnemyBase::LoseLife(const EnemyHit& hit) {
  SoundPool::Instance->PlaySound("LightShot2", -0.4f, Random::Looks().Float(1, 1.4f));

  // A debuff raises the hits after the one that sets it.
  const int damage = FloorToInt(DamagePercent(hit) / 100 * hit.SetDamagePoint);
  ApplyDebuffs(hit);
  DamageUI::Instance->DamagePopUp(damage, hit.DamagePopPos,
                                  hit.SetCritical ? DamageUI::PopType::Critical : DamageUI::PopType::Normal);
  EnemyLife -= static_cast<float>(damage);
  if (enemymode == EnemyMode::Boss) BossGageSet();
  GameOverWindow::Instance->Count_Damage += damage;
  LifeBarReload();

  // The debuffs are already applied, so lightning set by this very hit counts. Damage from a
  // debuff or an explosion starts no chain.
  if (Debuff_Lightning && !hit.Set_DebuffDamage && !hit.Set_Explosion) ChainLightning(damage);
}

void EnemyBase::LifeBarReload() {
  if (!UI_Root) return;
  LifeBar->SetActive(true);
  // A last hit can take life below zero, and the clamp keeps the bar from turning inside out. With
  // 30 of 120 left it shows a quarter of its width.
  LifeBar->SetScale({Clamp01(EnemyLife / EnemyLifeMax) * LifeBarDefaultScale, 1});
}

void EnemyBase::BossGageSet() { BossGage::Instance->GageLifeSet(EnemyLife, EnemyLifeMax); }

void EnemyBase::BreakGauge() {
  if (BossLifeGage > 0) {
    BossGage::Instance->StockSet(--BossLifeGage);
    // NowPhase starts at 1, so the first break reads entry 1 and the next entry 2. Damage beyond
    // the old gauge is not carried over.
    FillLife(PhaseLifeMax[NowPhase++]);
    BossGageSet();
    // The shelter is in place before PhaseChange is sent, so hits during the change do no harm.
    isPhaseChangeInbisible = kPhaseShelterSeconds;
    Self().Send("PhaseChange");
  } else {
    // Life is set to exactly zero for the gauge, and isDestroy turns hits away while the boss is
    // still there for its fall.
    EnemyLife = 0;
    BossGageSet();
    isDestroy = true;
    Call("BossDestroy");
  }
  // Runs for a broken gauge and for the last one alike: bullets burst one by one, lasers end at
  // once.
  EnemyBulletPool::Instance->AllPooling(false);
  LaserALlElase(true);
  ScreenEffectManager::Instance->ScreenEffect_Basic();
  SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.2f);
}

void EnemyBase::EnemyDestroy(float _SetDefaultDamage, bool _SetCritical, bool _SetExplosion) {
  // The tag changes before the blasts, so whatever they set off already sees the new one.
  Self().SetTag("NonActiveEnemy");
  if (!_SetExplosion) {
    ElementalExpEffect();
    ExplodeOnNeighbours(_SetDefaultDamage, _SetCritical);
  }
  ExplosionSE();
  EffectManager::Instance->Explosion1Emit(DebuffEffectPos(), 3, Self().Scale().X * 0.6f);
  ZoomCamera2D::Instance->CameraShake(10, 0.15f);
  // A core leaves the drops to the large enemy that it belongs to.
  if (enemymode != EnemyMode::Core) ItemDrop();
  ++GameOverWindow::Instance->Count_DestroyEnemy;
  Self().Destroy();
}

void EnemyBase::ExplosionSE() { SoundPool::Instance->PlaySound("Explosion2", 1.1f, Random::Looks().Float(0.8f, 1.2f)); }

void EnemyBase::ItemDrop() {
  const auto scatter = [this](int count, DropGold_Energy::DropType type) {
    for (int dropped = 0; dropped < count; ++dropped) {
      const Ref<Object> pickup = ObjectPool::instance->GetPooled(DropGoldEnergy, EffectRandomPos(), 0);
      pickup->Require<DropGold_Energy>()->droptype = type;
    }
  };
  scatter(DropGold, DropGold_Energy::DropType::Gold);
  scatter(DropEnergy, DropGold_Energy::DropType::Energy);
  // The roll has 100 outcomes and the limit itself counts, so a WeaponDropPer of 10 drops an item
  // on 11 of them.
  if (static_cast<float>(Random::Int(0, 99)) <= WeaponDropPer) RollItem()->SetPosition(Position());
}

Ref<Object> EnemyBase::RollItem() {
  const MainManager& run = *MainManager::Instance;
  // The bound is a fifth of the area level: 250 gives 50. A WeaponRarityAdd of 2 with an AreaCount
  // of 3 adds 6 to that roll.
  const float luck = static_cast<float>(Random::Below(run.AreaLv() / 5));
  return ItemManager::Instance->RandomItemSelect(0, 1, WeaponRarityAdd * static_cast<float>(run.AreaCount) + luck, 0);
}
