/*
 * Turns a destination and a foe's position into velocity, facing, animation state and bow picture
 * for a flying archer. In flight the owner first calls one of the steering methods, which write
 * the owner's velocity and the rigid body's alike, then the clamp, then `Face`, which reads that
 * velocity back to choose a flight pose. The two bow flags link both halves: while either is set,
 * `Steer` holds her still and `Face` picks a bow pose. `ShowPose` comes last, because it copies
 * the flip that `Face` has set.
 */
#include "player/FlyingArcher.h"

#include "core/MainManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

namespace {

using enum FlyingArcher::ActionAnim;

/// How far from the arena's centre she may fly.
constexpr Vec2 kReach{2.8f, 1.8f};
constexpr float kAccelerationFactor = 5;

/// Her speed as she alights, for each unit that is left to go.
constexpr float kAlightingRate = 3;

/// Up to this speed on both axes she counts as hovering.
constexpr float kHoverSpeed = 0.1f;

enum BowPicture { kDrawn, kLoosed, kBowPictureCount };

}  // namespace

void FlyingArcher::Describe(Schema<FlyingArcher>& schema) {
  schema.Field("MaxMoveSpeed", &FlyingArcher::MaxMoveSpeed)
      .Field("AddMoveSpeed", &FlyingArcher::AddMoveSpeed)
      .Field("StatePrefix", &FlyingArcher::StatePrefix)
      .Field("UpAimBowSprite", &FlyingArcher::UpAimBowSprite)
      .Field("SideAimBowSprite", &FlyingArcher::SideAimBowSprite)
      .Field("DownAimBowSprite", &FlyingArcher::DownAimBowSprite)
      .Check(&FlyingArcher::CheckBows);
}

void FlyingArcher::CheckBows() const {
  for (const auto* pictures : {&UpAimBowSprite, &SideAimBowSprite, &DownAimBowSprite}) {
    // `ShowPose` indexes these lists by `kDrawn` and `kLoosed` without a check, so a wrong size
    // has to fail here.
    if (pictures->size() != kBowPictureCount) throw ContentError("each bow needs two pictures: drawn and loosed");
  }
}

void FlyingArcher::Attach(Ref<Object> body, Ref<Object> figure) {
  RB2D = body->Require<RigidBody>();
  Ren = figure->Require<SpriteRenderer>();
  Anim = figure->Require<Animator>();
  BowRen = figure->Require<SpriteRenderer>("Bow");
}

void FlyingArcher::Steer(Vec2& velocity, Vec2 destination) {
  if (Chargeng || ShotEndMove) return Halt(velocity);

  const Vec2 position = RB2D->Position();
  // With the default 0.3 this is 1.5 units per second squared, so going from rest to the top speed
  // of 5 takes about 3.3 seconds.
  const float gain = AddMoveSpeed * kAccelerationFactor * Time::Delta();
  velocity.X = MoveToward(velocity.X, position.X < destination.X ? MaxMoveSpeed : -MaxMoveSpeed, gain);
  velocity.Y = MoveToward(velocity.Y, position.Y < destination.Y ? MaxMoveSpeed : -MaxMoveSpeed, gain);
  RB2D->Velocity = velocity;
}

void FlyingArcher::Alight(Vec2& velocity, Vec2 destination) {
  // Moving from zero toward the wanted velocity by at most `MaxMoveSpeed` merely caps it. At 3
  // units away the wanted 9 becomes 5; at 1 unit it is 3 and goes on shrinking with the distance.
  velocity = MoveToward(Vec2{}, (destination - RB2D->Position()) * kAlightingRate, MaxMoveSpeed);
  RB2D->Velocity = velocity;
}

void FlyingArcher::Halt(Vec2& velocity) { RB2D->Velocity = velocity = {}; }

void FlyingArcher::KeepInArena() {
  const Vec2 position = RB2D->Position();
  const Vec2 inside{std::clamp(position.X, -kReach.X, kReach.X), std::clamp(position.Y, -kReach.Y, kReach.Y)};
  // Only the position is corrected; the velocity stays as the steering left it.
  if (inside != position) RB2D->Self().SetPosition(inside);
}

void FlyingArcher::SetBow(bool drawn, bool loosed) {
  Chargeng = drawn;
  ShotEndMove = loosed;
}

FlyingArcher::ActionAnim FlyingArcher::Face(Vec2 foe) {
  Ren->FlipX = RB2D->Position().X >= foe.X;
  if (!Chargeng && !ShotEndMove) return FlightPose();

  const float aim = MainManager::GetAim(RB2D->Position(), foe);
  // Zero is straight up and -180 straight down, each with 45 degrees to either side. The rest is
  // sideways, where the flip tells left from right: -90 gives `SideAim` while she draws and
  // `SideShot` once she has loosed.
  if (aim >= -45 && aim <= 45) return Chargeng ? UpAim : UpShot;
  if (aim >= -225 && aim <= -135) return Chargeng ? DownAim : DownShot;
  return Chargeng ? SideAim : SideShot;
}

FlyingArcher::ActionAnim FlyingArcher::FlightPose() const {
  const Vec2 velocity = RB2D->Velocity;
  if (std::abs(velocity.X) <= kHoverSpeed && std::abs(velocity.Y) <= kHoverSpeed) return Idle;
  if (std::abs(velocity.Y) > std::abs(velocity.X)) return velocity.Y > 0 ? UpMove : DownMove;
  // She flies backward when her motion and her facing disagree: moving right while flipped to the
  // left gives `BackMove`, moving left while flipped gives `SideMove`.
  return (velocity.X > 0) == Ren->FlipX ? BackMove : SideMove;
}

void FlyingArcher::ShowPose(ActionAnim pose) {
  BowRen->FlipX = Ren->FlipX;
  switch (pose) {
    case UpAim:
    case UpShot:
      // Aiming and shooting share one animation state, and only the bow picture tells them apart.
      return Show(UpAim, UpAimBowSprite[pose == UpAim ? kDrawn : kLoosed]);
    case SideAim:
    case SideShot:
      return Show(SideAim, SideAimBowSprite[pose == SideAim ? kDrawn : kLoosed]);
    case DownAim:
    case DownShot:
      return Show(DownAim, DownAimBowSprite[pose == DownAim ? kDrawn : kLoosed]);
    case EventGuard:
      return Show(UpAim, nullptr);
    case Free:
      return;
    default:
      return Show(pose, nullptr);
  }
}

void FlyingArcher::Show(ActionAnim state, Asset<Sprite> bow) {
  // This runs in every frame, so a state that is already playing must not be started again. Only
  // the end of the name is compared, since `StatePrefix` stands before it.
  if (!Anim->State().ends_with(NameOf(state))) Anim->Play(Concat(StatePrefix, NameOf(state)));
  BowRen->Picture = bow;
}
