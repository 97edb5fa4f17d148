/*
 * Sets an enemy up and keeps its state current from frame to frame. OnCreate gathers the
 * components that the enemy's mode needs, and OnFirstFrame then scales its life to the area and
 * puts it on the radar or starts the boss intro. After that OnFrame runs the timers for waking,
 * freezing, shelter and contact, on which the damage code and the attack components rely. Coming
 * into view or leaving it moves small and large enemies off and onto the radar and restarts the
 * contact delay.
 */
#include "enemies/EnemyBase.h"

#include "core/MainManager.h"
#include "enemies/EnemyRadarUI.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"

namespace {

constexpr float kSecondsToActivate = 2;
constexpr float kSecondsPerFrame = 0.15f;
constexpr float kTrainingLifeShare = 0.75f;

/// What the area level gains from one area to the next.
constexpr int kLevelsPerArea = 100;

// The division drops the remainder, so level 250 gives 2. At level 100 the result is 1, which
// leaves a template's life unscaled.
int AreasReached() { return MainManager::Instance->AreaLv() / kLevelsPerArea; }

}  // namespace

void EnemyBase::Describe(Schema<EnemyBase>& schema) {
  schema.Field("enemymode", &EnemyBase::enemymode)
      .Field("EnemyLifeMax", &EnemyBase::EnemyLifeMax)
      .Field("WeaponDropPer", &EnemyBase::WeaponDropPer)
      .Field("WeaponRarityAdd", &EnemyBase::WeaponRarityAdd)
      .Field("GravityScale", &EnemyBase::GravityScale)
      .Field("RandomRotate", &EnemyBase::RandomRotate)
      .Field("FlipX", &EnemyBase::FlipX)
      .Field("AnimationSpriteList", &EnemyBase::AnimationSpriteList)
      .Field("collidertype", &EnemyBase::collidertype)
      .Field("HitLayer", &EnemyBase::HitLayer)
      .Field("ContactLayer", &EnemyBase::ContactLayer)
      .Field("UI_Root", &EnemyBase::UI_Root)
      .Field("EffectPosObj", &EnemyBase::EffectPosObj)
      .Field("bosstype", &EnemyBase::bosstype)
      .Field("BossTestMode", &EnemyBase::BossTestMode)
      .Field("BossLifeGage", &EnemyBase::BossLifeGage)
      .Field("PhaseLifeMax", &EnemyBase::PhaseLifeMax)
      .Field("BossRootEnemyBase", &EnemyBase::BossRootEnemyBase)
      .Method("BossStartWaiting", &EnemyBase::BossStartWaiting)
      .Method("BossDestroy", &EnemyBase::BossDestroy)
      .Method("LastSet", &EnemyBase::LastSet)
      .Check(&EnemyBase::CheckTemplate);
}

// BreakGauge reads PhaseLifeMax from entry 1 upwards, one entry for each gauge in stock. With
// BossLifeGage at 2 it reads entries 1 and 2, so three entries are needed.
void EnemyBase::CheckTemplate() const {
  if (enemymode == EnemyMode::Boss && BossLifeGage > 0 && static_cast<int>(PhaseLifeMax.size()) <= BossLifeGage) {
    throw ContentError("PhaseLifeMax needs BossLifeGage + 1 entries");
  }
}

void EnemyBase::OnCreate() {
  switch (enemymode) {
    case EnemyMode::Core:
      // A core is never mirrored, whatever its template says; the rest of its set-up is that of a
      // small enemy.
      FlipX = false;
      [[fallthrough]];
    case EnemyMode::Small:
      Ren = Require<SpriteRenderer>();
      // The body is optional, unlike the renderer and the box, so StatusSetting tests it before
      // setting gravity.
      RB2D = Self().Get<RigidBody>();
      BC2D = Require<BoxCollider>();
      // Half the box's width becomes the radius of the circle that ContactAttack searches.
      ContactColliderSize = BC2D->Size.X / 2;
      UIGet();
      break;
    case EnemyMode::Large:
      Ren = Require<SpriteRenderer>();
      RB2D = Self().Get<RigidBody>();
      CoreRoot = Require("CoreRoot");
      if (collidertype == ColliderType::Circle) {
        CC2D = Require<CircleCollider>();
      } else {
        PC2D = Require<PolygonCollider>();
      }
      break;
    case EnemyMode::Boss:
      UIGet();
      BossExplosionEffect = Resources::Load<Template>("Effect/BossExplosion");
      break;
    case EnemyMode::BossParts:
      break;
  }
  SpriteAnimCount = Random::Looks().Below(static_cast<int>(AnimationSpriteList.size()));
  DropGoldEnergy = Resources::Load<Template>("MapObj/DropGoldEnergy");
  Laser = Resources::Load<Template>("Enemy/EnemyAttack/EnemyLaser");
}

void EnemyBase::UIGet() {
  // A root named by the template wins over the child called "EnemyUI". With neither, the enemy has
  // no life bar, and LifeBarReload returns early.
  if (!UI_Root) UI_Root = Self().Find("EnemyUI");
  if (!UI_Root) return;

  LifeBar = UI_Root->Require("LifeBar");
  FireIcon = UI_Root->Require("Icons/FireIcon");
  PoisonIcon = UI_Root->Require("Icons/PoisonIcon");
  LightningIcon = UI_Root->Require("Icons/LightningIcon");
  FreezeIcon = UI_Root->Require("Icons/FreezeIcon");
  // The full width is kept because LifeBarReload works out each new width from it; scaling the
  // current width would add up from hit to hit.
  LifeBarDefaultScale = LifeBar->Scale().X;
  // The bar stays hidden until the first hit, when LifeBarReload shows it.
  LifeBar->SetActive(false);
  DebuffIconReload();
}

void EnemyBase::OnFirstFrame() {
  StatusSetting();
  if (RandomRotate) Self().SetAngle(static_cast<float>(Random::Int(0, 359)));

  switch (enemymode) {
    case EnemyMode::Small:
      // One that a boss hatches has been seen before its first frame.
      if (MainManager::Instance->FloorCount != 0 && !OnCamera) EnemyRadarUI::Instance->EnemyListAdd(Self());
      break;
    case EnemyMode::Large:
      EnemyRadarUI::Instance->EnemyListAdd(Self());
      break;
    case EnemyMode::Core:
      // A random rotation has just turned the whole object, so the core's UI is set upright again.
      if (UI_Root) UI_Root->SetAngle(0);
      break;
    case EnemyMode::Boss:
      PlayerBase::Instance->EventReset();
      Call("BossStartWaiting");
      break;
    case EnemyMode::BossParts:
      break;
  }
}

void EnemyBase::StatusSetting() {
  if (RB2D) RB2D->GravityScale = GravityScale;
  // FillLife overwrites EnemyLifeMax with the scaled value, so this must run once only: a second
  // run would scale the life again.
  FillLife(EnemyLifeMax);
  // One area reached gives Lv1 and four give Lv4; the clamp holds later areas at Lv4.
  enemylv = static_cast<EnemyLv>(std::clamp(AreasReached() - 1, 0, static_cast<int>(EnemyLv::Lv4)));
}

void EnemyBase::FillLife(float baseLife) {
  // A base of 100 with three areas reached gives 300, and boss training lowers that to 225.
  // BreakGauge calls this again with the unscaled life of the next phase.
  EnemyLifeMax = baseLife * static_cast<float>(AreasReached());
  if (MainManager::Instance->BossTrainingMode) EnemyLifeMax *= kTrainingLifeShare;
  EnemyLife = EnemyLifeMax;
}

void EnemyBase::OnFrame() {
  if (EnemyLife > 0) {
    // Damage turns away hits on a large enemy, so this count is what kills it. The last false
    // leaves its elemental effect and its blast on neighbours switched on.
    if (enemymode == EnemyMode::Large && CoreRoot->ChildCount() == 0) EnemyDestroy(kDeathExplosionDamage, false, false);
    ActPointPer = Debuff_Freeze ? FreezeDownActPer : 1;
    if (!Activate) {
      // The wait runs on plain time, so a freeze does not lengthen it. Once Activate is true it is
      // not counted again.
      ActivateTime += Time::Delta();
      Activate = Time::HasElapsed(ActivateTime, kSecondsToActivate);
    }
    DebuffCheck();
  }
  // The count may go below zero, since Damage asks only whether it has run out.
  isPhaseChangeInbisible -= Time::Delta();
  FlipCheck();
  SpriteAnim();
  DebuffTimeCheck();
  ContactEnabledUpdate();
}

void EnemyBase::FlipCheck() {
  // An enemy at X 2 with the player at X 5 is mirrored and so looks right; at equal X it is not
  // mirrored.
  if (Ren && FlipX) Ren->FlipX = Position().X < PlayerBase::Instance->Position().X;
}

void EnemyBase::SpriteAnim() {
  if (!Ren) return;
  // Scaling the time slows the pictures with the enemy: at an ActPointPer of 0.3 each lasts half a
  // second in place of 0.15.
  const bool turned = Time::Lap(SpriteAnimCount, kSecondsPerFrame, Time::Delta() * ActPointPer, Time::HasElapsed);
  // The index stands one past the end after the last picture, and this call only brings it back
  // into range. An empty list always takes this branch, so it is never indexed.
  if (SpriteAnimNum == AnimationSpriteList.size()) {
    SpriteAnimNum = 0;
  } else if (turned) {
    Ren->Picture = AnimationSpriteList[SpriteAnimNum++];
  }
}

void EnemyBase::ContactEnabledUpdate() {
  ContactEnabledElapsed += Time::Delta();
  ContactEnabled = Time::HasElapsed(ContactEnabledElapsed, ContactEnabledTime);
}

void EnemyBase::OnVisible() {
  if (ShowsOnRadar()) EnemyRadarUI::Instance->EnemyListRemove(Self());
  OnCamera = true;
  // ContactEnabled itself follows at the next OnFrame, which compares this count with
  // ContactEnabledTime.
  ContactEnabledElapsed = 0;
}

void EnemyBase::OnInvisible() {
  if (ShowsOnRadar()) EnemyRadarUI::Instance->EnemyListAdd(Self());
  OnCamera = false;
  ContactEnabledElapsed = 0;
}

bool EnemyBase::ShowsOnRadar() const {
  // Cores, bosses and boss parts are not listed. The test on Instance lets visibility change when
  // there is no radar.
  return EnemyRadarUI::Instance && (enemymode == EnemyMode::Small || enemymode == EnemyMode::Large);
}

// Runs however the object comes to its end, so a laser that it still owns does not outlast it.
void EnemyBase::OnDestroy() { LaserALlElase(true); }

void EnemyBase::ContactAttack() {
  // Coming down on an enemy is a kick.
  if (!ContactEnabled || PlayerBase::Instance->actionanim == PlayerBase::ActionAnim::DownMove) return;
  // The layer narrows the search, but only an object tagged "PlayerHitBox" is hurt.
  const Collider* touched = Physics::OverlapCircle(Position(), ContactColliderSize, ContactLayer);
  if (touched && touched->Self().HasTag("PlayerHitBox")) PlayerBase::Instance->Damage();
}

void EnemyBase::DropItemSetting(int SetGold, int SetEnergy) {
  DropGold = SetGold;
  DropEnergy = SetEnergy;
}

void EnemyBase::NNN() {
  // OnCreate fills at most one of the two, and only for a large enemy, so each is tested.
  if (PC2D) PC2D->SetEnabled(true);
  if (CC2D) CC2D->SetEnabled(true);
}
