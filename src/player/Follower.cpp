/*
 * Runs the companion of the last battle: her flight, her volleys and her four shields. In every
 * frame `Act` picks a pose by `movingmode`, the body shows it, and `ShowShields` eases the
 * pictures toward what `ShieldActive` asks for. The slower decisions are made in two routines, one
 * that attacks and one that takes a corner and raises the shields; they steer the frame code
 * through `MoveTargetPos`, `tobj`, `IsTakingCorner` and the bow flags. `ShieldSetting` and
 * `ShieldEnd` stop the running routine before they start the other.
 */
#include "player/Follower.h"

#include "core/MainManager.h"
#include "core/ObjectPool.h"
#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "player/LightArrow_N.h"
#include "player/PlayerBase.h"
#include "player/Targets.h"

namespace {

constexpr Vec2 kOpeningPlace{-1.3f, -0.4f};
constexpr float kDriftSpeed = 0.3f;

/// She keeps one of these away from her target, along the rising diagonal.
constexpr std::array kStandOffs{-0.5f, -0.7f, -0.9f, 0.5f, 0.7f, 0.9f};

constexpr int kArrowsInVolley = 3;
constexpr float kArrowSpeed = 5;
// Multiplied by `kRangeFactor` this allows 100 units, but 5 units a second for 5 seconds covers
// only 25, so the lifetime ends a volley arrow's flight before the range can.
constexpr float kArrowRange = 10;
constexpr float kArrowLifetime = 5;
constexpr float kRangeFactor = 10;
constexpr float kShareOfPlayerAttack = 0.3f;

constexpr Vec2 kShieldCorners[] = {{-1.5f, -1}, {-1.5f, 1}, {1.5f, -1}, {1.5f, 1}};
constexpr Vec2 kSpherePlaces[] = {{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}};
constexpr float kSphereTurnRate = -100;

// The shields burst out large and faint, and close in.
constexpr Vec2 kShieldBurstScale{2, 2};
constexpr float kShieldBurstAlpha = 0.15f;
constexpr Vec2 kShieldScale{0.6f, 0.6f};
constexpr float kShieldClosingRate = 5;

}  // namespace

void Follower::Describe(Schema<Follower>& schema) {
  schema.Include(&Follower::Body)
      .Field("FollowerRoot", &Follower::FollowerRoot)
      .Field("ShieldObjList", &Follower::ShieldObjList)
      .Field("ShieldRenList", &Follower::ShieldRenList)
      .Field("ShieldColList", &Follower::ShieldColList)
      .Field("SphereRoot", &Follower::SphereRoot)
      .Field("SphereList", &Follower::SphereList)
      .Field("SphereRenList", &Follower::SphereRenList)
      .Field("LightArrow", &Follower::LightArrow)
      .Field("Attack", &Follower::Attack)
      .Check(&Follower::CheckLists);
}

void Follower::CheckLists() const {
  for (const size_t count :
       {ShieldObjList.size(), ShieldRenList.size(), ShieldColList.size(), SphereList.size(), SphereRenList.size()}) {
    // `ShowShields` and `ShieldON` walk all these lists with one index that is bounded by the
    // colours alone.
    if (count != ShieldColorList.size()) throw ContentError("the lists of shields and spheres need four entries each");
  }
}

void Follower::OnFrame() {
  SphereRoot->Turn(kSphereTurnRate * Time::Delta());
  Act();
  Body.ShowPose(actionanim);
  ShowShields();
}

void Follower::Act() {
  switch (movingmode) {
    case MovingMode::Event:
      actionanim = ActionAnim::EventGuard;
      break;
    case MovingMode::Event_Up:
      actionanim = ActionAnim::BackMove;
      FollowerRoot->SetPosition(MoveToward(FollowerRoot->Position(), kOpeningPlace, kDriftSpeed * Time::Delta()));
      break;
    case MovingMode::Battle:
      Fly();
      break;
    case MovingMode::Battle_Shield:
      actionanim = ActionAnim::BackMove;
      Body.Halt(FollowVel);
      break;
    case MovingMode::BattleEnd:
      actionanim = ActionAnim::BackMove;
      break;
    case MovingMode::EndEvent:
      actionanim = ActionAnim::Idle;
      break;
    case MovingMode::Event_Hug:
      actionanim = ActionAnim::BackMove;
      Body.Anim->Speed = 0;
      break;
  }
}

// Raised shields come before everything else. On the way to a corner she must come to rest there,
// hence `Alight`; otherwise `Steer` keeps her swinging about her place. With no target she faces
// the point she is flying to.
void Follower::Fly() {
  if (ShieldActive) {
    Body.Halt(FollowVel);
  } else if (IsTakingCorner) {
    Body.Alight(FollowVel, MoveTargetPos);
  } else {
    Body.Steer(FollowVel, MoveTargetPos);
  }
  Body.KeepInArena();
  actionanim = Body.Face(tobj ? tobj->Position() : MoveTargetPos);
}

void Follower::ShowShields() {
  const float dt = Time::Delta();
  for (size_t i = 0; i < ShieldColorList.size(); ++i) {
    const Color color = ShieldColorList[i];
    // Each frame closes the share `dt` of the gap, about 2% at 50 frames a second, so the tint
    // fades smoothly instead of switching. Fading out keeps the colour and lowers only the alpha.
    ShieldRenList[i]->Tint = Lerp(ShieldRenList[i]->Tint, ShieldActive ? color : color.WithAlpha(0), dt);
    ShieldObjList[i]->SetScale(MoveToward(ShieldObjList[i]->Scale(), kShieldScale, kShieldClosingRate * dt));

    // While the shields are up the spheres spread half a unit around her; otherwise they gather on
    // her. They move at one unit a second.
    const Vec2 place = FollowerRoot->Position() + (ShieldActive ? kSpherePlaces[i] : Vec2{});
    SphereList[i]->SetAngle(0);
    SphereList[i]->SetPosition(MoveToward(SphereList[i]->Position(), place, dt));
    SphereRenList[i]->Tint = Lerp(SphereRenList[i]->Tint, ShieldActive ? kWhite : kClearWhite, dt);
  }
}

void Follower::BattleStart() {
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  TargetSearch();
  // This also sets the mode to `Battle`, which `AutoAttack` tests before each round, so it has to
  // come before the routine starts.
  ShieldOFF();
  ChoosePlaceByTarget();
  Start(AutoAttack());
}

// A round with a target lasts about 7.3 seconds: 3 of flight, 2 with the bow drawn, three arrows
// at 0.1 each, and 2 more before she moves on. The mode is tested only between rounds, so whoever
// needs her to break off at once must stop the routine.
Routine Follower::AutoAttack() {
  while (movingmode == MovingMode::Battle && PlayerBase::Instance->PlayerLife > 0) {
    TargetSearch();
    co_await WaitSeconds(3);
    // The wait stands before this test, so that a round without a target still takes 3 seconds and
    // the loop cannot spin without pausing.
    if (!tobj) continue;

    Body.Draw();
    co_await WaitSeconds(2);
    for (int arrow = 0; arrow < kArrowsInVolley && tobj; ++arrow) {
      // The aim is taken before the short wait, so the arrow flies to where the target was 0.05
      // seconds earlier.
      const float aim = MainManager::GetAim(FollowerRoot->Position(), tobj->Position());
      // The arrow before this one left the bow loosed, so it is drawn again for each shot.
      Body.Draw();
      co_await WaitSeconds(0.05f);
      ArrowShot(aim, kArrowSpeed, kArrowRange, kArrowLifetime, false);
      Body.Loose();
      co_await WaitSeconds(0.05f);
    }
    co_await WaitSeconds(2);
    // Either bow flag keeps `Steer` from moving her, so she can fly to the new place only after
    // this.
    Body.LowerBow();
    ChoosePlaceByTarget();
  }
}

void Follower::TargetSearch() {
  _TargetObjList.clear();
  for (const std::string_view tag : kTargetTags) {
    const std::vector<Object*>& tagged = Scene::Tagged(tag);
    _TargetObjList.insert(_TargetObjList.end(), tagged.begin(), tagged.end());
  }
  tobj = _TargetObjList.empty() ? nullptr : Random::Pick(_TargetObjList);
}

void Follower::ChoosePlaceByTarget() {
  // Without a target she keeps her old destination.
  if (!tobj) return;
  const float standOff = Random::Pick(kStandOffs);
  // Both axes get the same offset: for a target at (1, 0) and a draw of -0.7 she makes for (0.3,
  // -0.7).
  MoveTargetPos = tobj->Position() + Vec2{standOff, standOff};
}

void Follower::ArrowShot(float _SetRad, float _BulletSpeed, float _RangeDistance, float _ElaseTime, bool _SetOrbit) {
  SoundPool::Instance->PlaySound("LightShot2");
  // Her damage follows the archer's attack and is rounded down: an attack of 55 gives 16.5, and at
  // 100 percent that becomes 16.
  const int damage = DamageCalc(PlayerBase::Instance->Attack * kShareOfPlayerAttack);
  const Ref<Object> arrow = ObjectPool::instance->GetPooled(LightArrow, FollowerRoot->Position(), _SetRad);
  arrow->Require<LightArrow_N>()->ParamSet1(LightArrow_N::BulletType::Nomal, damage, _BulletSpeed,
                                            _RangeDistance * kRangeFactor, false, false, _ElaseTime, _SetOrbit);
}

void Follower::FirstShield() {
  movingmode = MovingMode::Event;
  actionanim = ActionAnim::EventGuard;
  SetShields(true);
}

void Follower::ShieldSetting() {
  StopAllRoutines();
  // The stopped routine can no longer lower the bow itself, and with a flag left set `Face` would
  // go on showing a bow pose during the flight.
  Body.LowerBow();
  Start(ShieldSettingCoroutine());
}

Routine Follower::ShieldSettingCoroutine() {
  MoveTargetPos = Random::Pick(kShieldCorners);
  IsTakingCorner = true;
  // The mode is still `Battle`, so `Fly` carries her meanwhile. Even from the opposite end of the
  // arena, some 5.1 units away, the default top speed brings her within a few hundredths of a unit
  // in this time.
  co_await WaitSeconds(2);
  ShieldON();
}

void Follower::ShieldON() {
  movingmode = MovingMode::Battle_Shield;
  SoundPool::Instance->PlaySound("Vanish1", 0, 1.5f);
  SetShields(true);
  for (size_t i = 0; i < ShieldColorList.size(); ++i) {
    // Sets only the starting look; `ShowShields` then shrinks the shields to their resting size in
    // under half a second and raises the alpha from 0.15 toward 0.3.
    ShieldObjList[i]->SetScale(kShieldBurstScale);
    ShieldRenList[i]->Tint = ShieldColorList[i].WithAlpha(kShieldBurstAlpha);
  }
}

void Follower::ShieldOFF() {
  movingmode = MovingMode::Battle;
  IsTakingCorner = false;
  SetShields(false);
}

void Follower::SetShields(bool up) {
  ShieldActive = up;
  // The colliders switch at once, while the pictures take their time to follow.
  for (const Ref<CircleCollider> collider : ShieldColList) collider->SetEnabled(up);
}

void Follower::StandDown() {
  Body.Halt(FollowVel);
  ShieldOFF();
  StopAllRoutines();
}

void Follower::ShieldEnd() {
  StandDown();
  Start(AutoAttack());
}

void Follower::BossDestroyReset() {
  StandDown();
  // Must follow `StandDown`, which leaves the mode at `Battle`.
  movingmode = MovingMode::BattleEnd;
}
