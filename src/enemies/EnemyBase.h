#pragma once

#include <vector>

#include "enemies/EnemyHit.h"
#include "enemies/EnemyLaserParams.h"
#include "platform/scene/Component.h"

class AccsessObject;
class BoxCollider;
class CircleCollider;
class Collider;
class EnemyLaser;
class PolygonCollider;
class RigidBody;
class SpriteRenderer;
struct DebuffRule;

/// Makes its object an enemy: life, hits, debuffs, lasers, death and drops, and for a boss the intro and the defeat.
/// How the enemy moves and shoots is another component on the same object.
class EnemyBase : public Component {
 public:
  enum class EnemyMode {
    Small,
    /// Ignores every hit, and dies when no core is left under its "CoreRoot".
    Large,
    Core,
    Boss,
    /// Passes every hit to its boss.
    BossParts,
  };
  enum class EnemyLv { Lv1, Lv2, Lv3, Lv4 };
  enum class ColliderType { Polygon, Circle };
  enum class BossType { Nomal, Vozo };

  EnemyMode enemymode = EnemyMode::Small;
  EnemyLv enemylv = EnemyLv::Lv1;
  float EnemyLife = 1;

  /// The template gives the life in area 1; from the first frame on it is scaled to the area.
  float EnemyLifeMax = 100;

  /// What the enemy's timers and speeds are multiplied by: below 1 while it is frozen.
  float ActPointPer = 1;

  /// False for the first seconds of a floor, in which the enemy can be hit but does not act.
  bool Activate = false;
  bool OnCamera = false;
  bool FixedInbisible = false;
  bool isDestroy = false;
  Ref<RigidBody> RB2D;
  LayerMask ContactLayer;
  int DropGold = 0;
  int DropEnergy = 0;

  // The four debuffs, the seconds left of each, and their icons.
  bool Debuff_Burn = false;
  bool Debuff_Poison = false;
  bool Debuff_Lightning = false;
  bool Debuff_Freeze = false;
  double BurnTime = 0;
  double PoisonTime = 0;
  double LightningTime = 0;
  double FreezeTime = 0;
  Ref<Object> FireIcon;
  Ref<Object> PoisonIcon;
  Ref<Object> LightningIcon;
  Ref<Object> FreezeIcon;

  /// Every laser that this enemy has taken from the pool; another enemy may have taken it since.
  std::vector<Ref<Object>> LaserList;

  BossType bosstype = BossType::Nomal;

  /// Skips the intro.
  bool BossTestMode = false;

  /// Gauges in stock, not counting the one being emptied.
  int BossLifeGage = 1;
  int NowPhase = 1;
  Ref<AccsessObject> BossTeleporter;

  static void Describe(Schema<EnemyBase>& schema);

  /// Awake and alive: field enemies act only then.
  bool IsActing() const { return Activate && EnemyLife > 0; }

  void Damage(const EnemyHit& hit);

  /// Hurts the player if the two touch.
  void ContactAttack();

  /// Sets how many pickups the death drops.
  void DropItemSetting(int SetGold, int SetEnergy);

  /// Switches the polygon and the circle collider on.
  void NNN();

  void LaserInstant(const EnemyLaserParams& params);

  /// As `LaserInstant`, for a caller that goes on to move or turn the laser.
  Ref<Object> LaserInstant_obj(const EnemyLaserParams& params);

  /// Ends the lasers that this enemy still owns: at once, or by letting them shrink.
  void LaserALlElase(bool QuickPool);

  /// Fires the aim lines that this enemy holds.
  void LaserAllShot();

 private:
  /// What a death explosion deals at a strength of 100 percent.
  static constexpr float kDeathExplosionDamage = 10;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnVisible() override;
  void OnInvisible() override;
  void OnDestroy() override;

  // Set-up and upkeep: EnemyBase.cpp.
  void CheckTemplate() const;
  void UIGet();
  void StatusSetting();
  void FillLife(float baseLife);
  bool ShowsOnRadar() const;
  void FlipCheck();
  void SpriteAnim();
  void ContactEnabledUpdate();

  // Hits and death: EnemyDamage.cpp.
  void LoseLife(const EnemyHit& hit);
  void LifeBarReload();
  void BossGageSet();
  void BreakGauge();
  void EnemyDestroy(float _SetDefaultDamage, bool _SetCritical, bool _SetExplosion);
  void ExplosionSE();
  void ItemDrop();

  /// One random item, as rare as this enemy's drops are in this area.
  Ref<Object> RollItem();

  // The four elements: EnemyDebuffs.cpp.
  float DamagePercent(const EnemyHit& hit) const;
  void ApplyDebuffs(const EnemyHit& hit);
  void SetDebuff(const DebuffRule& rule);
  void DebuffEffect(const DebuffRule& rule, Vec2 hitPosition);
  void DebuffIconReload();
  void DebuffCheck();
  void DebuffDamage();
  void DebuffTimeCheck();
  void ChainLightning(int damage);
  void ElementalExpEffect();
  void ExplodeOnNeighbours(float damage, bool critical);
  Vec2 DebuffEffectPos() const;
  /// Where a boss's last blast goes off and its gemstone appears.
  Vec2 BlastPosition() const;
  Vec2 EffectRandomPos() const;

  // Lasers: EnemyOwnedLasers.cpp.
  bool Owns(Ref<EnemyLaser> laser) const;

  // A boss's intro and defeat: bosses/BossLifecycle.cpp.
  /// The steps of a boss's entrance, in their order.
  enum class Entrance { Waiting, Woken, Shown, Ready, Fighting };
  Routine BossStartWaiting();
  Routine LastSet();
  /// Takes the entrance on to `step`, through each step before it that is yet to be taken.
  void EnterUpTo(Entrance step);
  /// Takes the rest of the entrance at once, so that an entrance that a fault cuts short still leads to the fight.
  void FinishEntrance();
  Routine BossDestroy();
  /// The first steps of a boss's fall, which end its fight: the boss stops, and its lasers, the small enemies, the
  /// gauge and the player's control go. Each step is taken once; `stepByStep` takes each that is left on its own, so
  /// that a step that fails keeps none after it from being taken.
  void EndTheFight(bool stepByStep);
  Routine EndTraining();
  Routine YieldOblivex();
  Routine BurstIntoSpoils();
  /// Pays what the fall owes the player and ends it: the spoils, the gemstone and the way on, the Oblivex, or the
  /// training's results. The fall's end and a fault that cuts it short both call it, and each thing is paid once, on
  /// its own: a step that fails keeps none after it from being paid.
  void SettleTheFall();
  void ThrowSpoil();
  /// Unlocks the floor's teleporter, the way on once the boss has fallen.
  void OpenTheWayOn();
  void ActionStart();

  Entrance EntranceReached = Entrance::Waiting;

  /// What the fall has done and paid so far.
  int FightEndStepsTaken = 0;
  int SpoilsThrown = 0;
  bool FallSettled = false;

  /// The life in area 1 of each later phase; entry 0 is never read.
  std::vector<float> PhaseLifeMax;

  /// Seconds left of the shelter that a broken gauge gives.
  double isPhaseChangeInbisible = 0;
  Ref<EnemyBase> BossRootEnemyBase;
  Asset<Template> BossExplosionEffect;

  Ref<Object> CoreRoot;
  bool RandomRotate = false;
  float GravityScale = 0;
  float FreezeDownActPer = 0.3f;
  double ActivateTime = 0;

  /// An item drops when a roll of 0 to 99 is at most this.
  float WeaponDropPer = 10;
  float WeaponRarityAdd = 0;
  Asset<Template> DropGoldEnergy;

  /// Where the current burn began: it hurts more the farther the enemy gets from there.
  Vec2 BurnBeforePos;
  float DebuffTime = 8;
  double DebuffTimeCount = 0;

  /// What death explosions and chain lightning look for, and how far the explosions reach.
  LayerMask HitLayer;
  float ColliderSize = 0.33f;

  /// Kept between searches, so that they do not allocate.
  std::vector<Collider*> Neighbours;

  ColliderType collidertype = ColliderType::Polygon;
  Ref<BoxCollider> BC2D;
  Ref<PolygonCollider> PC2D;
  Ref<CircleCollider> CC2D;
  float ContactColliderSize = 0;
  bool ContactEnabled = false;

  /// Seconds without contact damage after the enemy appears, comes into view or leaves it.
  float ContactEnabledTime = 1;
  double ContactEnabledElapsed = 0;

  Ref<SpriteRenderer> Ren;

  /// Faces the player by mirroring a sprite that is drawn facing left.
  bool FlipX = true;
  std::vector<Asset<Sprite>> AnimationSpriteList;
  double SpriteAnimCount = 0;
  size_t SpriteAnimNum = 0;

  Ref<Object> UI_Root;
  Ref<Object> LifeBar;
  float LifeBarDefaultScale = 1;

  /// Where debuff particles and explosions appear, if not at the enemy itself.
  Ref<Object> EffectPosObj;

  Asset<Template> Laser;
  std::vector<Ref<EnemyLaser>> LaserScriptList;
};
