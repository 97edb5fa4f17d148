#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "player/ChargeDial.h"
#include "player/SpawnMarker.h"

class Animator;
class LightArrow_N;
class RigidBody;
class SpriteRenderer;
class UiImage;
class UiText;
class WeaponMods;

/// The archer. Each section below names the source file that holds it.
class PlayerBase : public Component {
 public:
  enum class PlayerType { Basic };

  /// The aiming and shooting poses are named for the way she drifts, which is against her aim: `DownAim` aims up.
  enum class ActionAnim {
    Idle,
    UpMove,
    SideMove,
    DownMove,
    UpAim,
    SideAim,
    DownAim,
    UpShot,
    SideShot,
    DownShot,
    Damage,
    Event_Follow,
    Event_Hug,
  };

  static constexpr int kLifeLimit = 10;
  static constexpr int kFullEnergy = 100;

  static inline Singleton<PlayerBase> Instance;

  static void Describe(Schema<PlayerBase>& schema);

  // Movement and the charge: PlayerMovement.cpp.

  PlayerType playertype = PlayerType::Basic;
  Ref<RigidBody> RB2D;
  LayerMask GroundedLayer;
  float f_DefaultGravity = 0.6f;

  /// Off during windows and events, when she cannot be hurt. The touch itself obeys `MainManager::b_ControllEnable`.
  bool b_controll_enabled = true;

  /// Never during a charge.
  bool b_Grounded = false;
  bool b_Chargeng = false;
  int i_ChargeLv = 0;

  /// A dash or a kick's bounce has not yet gone far enough to get its gravity back.
  bool b_DashGravityZero = false;

  /// Where she arrived on this floor, and is put back if she gets out of it.
  Vec2 TeleportPos;

  /// A jump from the ground, or with the aim line shown a dash; `InputVec` is the finger's direction.
  void JumpInput(Vec2 InputVec);
  void ChargeStart();

  /// The slow drift against the aim while she charges.
  void ChargingMove(Vec2 InputVec);

  /// Ends any charge and lets her drop.
  void EventReset();

  // Poses: PlayerPoses.cpp.

  Ref<SpriteRenderer> Ren;
  Ref<SpriteRenderer> BowRen;
  ActionAnim actionanim = ActionAnim::Idle;

  /// A charge or a shot holds the pose, whatever her velocity.
  bool ShotEndMove = false;

  /// An event holds the pose while she is at rest.
  bool EventMove = false;

  /// Mirrors body and bow. Unflipped, she moves to the right but aims to the left.
  void SetFlipped(bool flipped);

  /// Turns her aim toward a target, if there is one.
  void TargetFlip(Ref<Object> TargetObj);

  // Each shows bow `SetID`: drawn for `MotionID` 1, loosed for 2.
  void BowSpriteUpSet(int SetID, int MotionID);
  void BowSpriteSideSet(int SetID, int MotionID);
  void BowSpriteDownSet(int SetID, int MotionID);

  // Equipment and stats: PlayerStats.cpp.

  /// The worn items, by `WeaponMods::WeaponType`. Call `PlayerStatusReload` after a change.
  std::array<Ref<Object>, 3> WeaponModsList;
  Ref<WeaponMods> RapidMods;
  Ref<WeaponMods> ChargeMods;
  Ref<WeaponMods> AccMods;

  int InGameMoney = 0;
  int TeleportEnergy = kFullEnergy;

  // One stat for each mod, summed over the worn items. Numbers are percentages unless they count something.
  int Attack = 0;
  float SpeedPer = 0;
  float RangePer = 0;
  float CriticalPer = 0;
  float CriticalDamagePer = 0;
  int i_ChargeMaxLv = 0;
  float f_ChargeSpeed = 0;
  int i_ArrowStockMax = 0;
  float ArrowReloadSpeed = 0;
  float GetGoldPer = 0;
  float InbinsibleTime = 0;  ///< Hundredths of a second.
  int ChargeShield = 0;
  bool ChargeParry = false;
  float RevengeExplosion = 0;
  float JumpArrow = 0;
  bool JumpCritical = false;
  float KickExplosion = 0;  ///< Listed, but without an effect.
  bool KickCritical = false;
  bool FirstPenetrate = false;
  bool ArrowMaxCrit = false;
  bool ArrowLastCrit = false;
  int TeleportCostReduce = 0;
  int BurningArrow = 0;
  int PoisonArrow = 0;
  int LightningArrow = 0;
  int FreezeArrow = 0;
  float BurningDamage = 0;
  float PoisonDamage = 0;
  float LightningDamage = 0;
  float FreezeDamage = 0;
  float DestroyExplosion_B = 0;
  float DestroyExplosion_P = 0;
  float DestroyExplosion_L = 0;
  float DestroyExplosion_F = 0;

  /// Starts a run: full life, the starting kit, no gold and full energy.
  void FirstStatsSet();

  /// Recomputes every stat from the worn items.
  void PlayerStatusReload();

  void TeleportEnergyAdd(int AddEnergy);

  // Life, guard, parry and death: PlayerLife.cpp.

  int PlayerLife = 3;
  int PlayerMaxLife = 3;
  int Add_PlayerMaxLife = 0;
  int ShieldCount = 0;

  /// Seconds of invincibility left.
  double InbinsibleTimeCount = 0;
  bool On_Parry = false;

  /// For developers: hits cost no life.
  bool Debug_Inbinsible = false;

  /// She is in play, where a hit may reach her: she lives, and neither the title, a story nor a window holds her. A
  /// blink or a pause only puts a hit off.
  bool IsOpenToHits() const { return PlayerLife >= 1 && b_controll_enabled; }

  /// One hit on her, which may be ignored, parried or guarded.
  void Damage();
  void LifeRecovery(int AddLife);

  /// The gift of life before the final battle.
  void EventRecovery();
  void ShieldMaxCharge();
  void ShieldEffectReload();

  /// Sounds the alarm for the last life.
  void Life1SE_v();

  /// Death, or with `isRetry` giving up from the pause window.
  void GameOver(bool isRetry);

  // Shots: PlayerShots.cpp.

  Asset<Template> LightArrow;
  int i_ArrowStock = 0;
  std::vector<Ref<LightArrow_N>> OrbitAllowList;

  void RapidShot();

  /// Fires the charge at the level reached; at level 0 it only ends the hover.
  void ChargeShot(float TargetRad);

  /// The nearest enemy or boss part, or nothing.
  Ref<Object> NearTargetSerch() const;
  void OrbitReset();
  void ArrowReload();
  void ArrowReloadAll();
  void ArrowMaxReload() { ArrowReloadAll(); }

  // Criticals and the kick: PlayerStrikes.cpp.

  LayerMask KickLayer;

  /// The next shot is critical because of something that she did.
  bool NextCritical = false;

  /// The next shot is critical because of the state that she is in.
  bool NextCritical2 = false;

  /// Critical shots still owed to a kick.
  int KickCriticalCount = 0;

  bool CriticalCheck() const;

  /// A base damage scaled by her attack.
  int DamageCalc(float SetDamage) const;

  // Displays: PlayerDisplays.cpp.

  Asset<Template> Blur_B;
  Asset<Template> Blur_R;
  Ref<Object> DarknessObj;

  void LifeIconReload();
  void ArrowIconReload();
  void MoneyReload();
  void TeleportEnergyReload();
  void PlayerMakerPOP();
  void MapEffect_Darkness(bool SetSwitch);

 private:
  /// How an arrow flies, before her stats and the charge level scale it.
  struct Flight {
    int Attack = 0;
    float Speed = 0;
    float Range = 0;
    float Lifetime = 5;
    bool Orbit = false;

    constexpr Flight At(float speed) const { return {Attack, speed, Range, Lifetime, Orbit}; }
  };

  static constexpr int kArrowSlots = 40;
  static constexpr int Base_PlayerMaxLife = 3;
  static constexpr int Base_Attack = 100;

  /// How far below her middle the ground and a kick's target are felt for.
  static constexpr float f_GroundedMargin = -0.1f;

  static constexpr Vec2 JumpVec{0, 1};
  static constexpr float f_JumpPower = 150;
  static constexpr float f_DashPower = 80;

  /// How far a dash goes before gravity takes hold again.
  static constexpr float f_MaxDashDis = 0.3f;

  /// Seconds between the ticks of the parry clock.
  static constexpr float ParryTime = 0.5f;

  // PlayerBase.cpp.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void RecastCounting();

  // PlayerMovement.cpp.
  void TakeOff();
  void BeginDash();
  void GroundCheck();
  void DashAndBrakeUpdate();
  void ChargengUpdate();
  void ChargeLevelUp();
  void ChargeClear();
  void RB2D_RimitCheck();
  void EternalDropEnd();
  void WallInCheckUpdate();
  void WarpBack();

  Vec2 DashBeforePos;
  float f_AfterDashDis = 0;

  /// Progress toward the next charge level, from 0 to 1.
  double f_ChargeTime = 0;

  /// Braking to a hover.
  bool b_Stopping = false;
  double InWallTime = 0;

  // PlayerPoses.cpp.
  void BowSpriteGet();
  void AnimationSet();
  void ShowPose();
  void TakeAimPose();
  void TakeShotPose(float rad);
  void BlinkUpdate();

  Ref<Animator> Anim;

  /// Her picture in a shade of magenta, shown over what flies while the blink hides her body and bow.
  Ref<SpriteRenderer> GhostRen;

  /// Her rim and her heart, drawn over the bullets while she is open to hits; her animator keeps the rim's picture in
  /// step with hers.
  Ref<SpriteRenderer> RimRen, HeartRen;

  // A picture of each bow, drawn and then loosed, and the place of the worn one in these lists.
  std::vector<Asset<Sprite>> BowSpriteUp1List, BowSpriteSide1List, BowSpriteDown1List;
  std::vector<Asset<Sprite>> BowSpriteUp2List, BowSpriteSide2List, BowSpriteDown2List;
  int EquipBowID = 0;
  int InbinAnimCount = 0;

  // PlayerStats.cpp.
  void FirstEquipInstant();

  // PlayerLife.cpp.
  void Deflect(std::string_view text, Color color);
  void PlayerLifeDown();
  void ShieldDown();
  void ShieldUpdate();
  void ShieldOverCheck();
  void ParryEffectGet();
  void ParryEnabled(bool SetEnabled);
  void ParryEffectAnim();
  Routine Life1SE();
  Routine GameOverCoroutine();
  Routine Resulting();

  Ref<SpriteRenderer> ShieldEffect;
  Ref<Object> ParryEffectObj;
  Ref<SpriteRenderer> ParryEffectRen;
  bool ShieldReloadEnabled = false;
  double ShieldRechargeTimeElapsed = 0;
  double ParryTimeElapsed = 0;

  // Seconds until each may happen again.
  double Recast_Parry = 1;
  double Recast_JumpArrow = 1;
  double ReCast_KickExp = 1;

  // PlayerShots.cpp.
  void FireBow(float rad);
  void FireFocus(float rad);
  void FireScatter(const Flight& flight, float rad, int count, float angleSpread, float speedSpread);
  void FireFinalBeam();
  void ChargeShotEnd(float TargetRad);
  void Fire(const Flight& flight, float rad);
  void ArrowShot(int _SetAttack, float _SetRad, float _BulletSpeed, float _RangeDistance, float _ElaseTime,
                 bool _SetOrbit);
  void ModArrowShot(int SetModStatus);
  void ArrowStockUpdate();
  void OrbitUpdate();
  void OrbitShot(float SetRad);
  void OrbitPrune();

  /// What a charge is aimed at: the nearest target, or with the Oblivex the newest enemy.
  Ref<Object> ChargeTarget() const;

  /// The angle toward a target, or the way she faces when there is none.
  float AimAt(Ref<Object> target) const;

  /// Progress toward the next arrow, from 0 to 1.
  double ArrowReloadTimeCount = 0;
  float OrbitRootRad = 0;

  // PlayerStrikes.cpp.
  void GrantCritical();
  void SpendCritical();
  bool RollShotCritical() const;
  bool StockGivesCritical() const;
  void NextCritCheck();
  void KickCheck();
  void EnemyKick(Object& KickTarget);
  void EnemyDamage(float SetDamage, bool SetCritical, Object& SetObj);
  void ModExplosionEffect(Vec2 SetPosMagin, float SetModStatus, float SetDefaultAttack);

  // PlayerDisplays.cpp.
  void LifeIconGet();
  void ArrowIconGet();
  void UniqueIconGet();
  void LifeIconAddReload();
  void ArrowIconAddReload();
  void ChargeIconReload();
  void NextCritIconReload();
  void BlurUpdate();
  void BlurEffectEmit();

  std::array<Ref<UiImage>, kLifeLimit> LifeIconList;
  std::array<Ref<UiImage>, kArrowSlots> ArrowIconList;
  Ref<UiImage> NextCritIcon;
  Ref<UiText> MoneyCount;
  Ref<UiText> TeleportEnergyCount;
  ChargeDial Dial;
  SpawnMarker Marker;
  double BlurTimeCount = 0;
};
