#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"

namespace {

using enum PlayerBase::ActionAnim;

/// Slower than this counts as still, in units per second.
constexpr float kRestSpeed = 0.05f;

/// While she is invincible she is shown for this many frames, then hidden for as many.
constexpr int kBlinkFrames = 3;

/// The poses come in threes, in this order.
enum class Band { Up, Side, Down };

PlayerBase::ActionAnim InBand(PlayerBase::ActionAnim upPose, Band band) {
  return static_cast<PlayerBase::ActionAnim>(static_cast<int>(upPose) + static_cast<int>(band));
}

/// The band that lies against an aim.
Band BandOfAim(float rad) {
  if (rad >= -45 && rad <= 45) return Band::Down;
  // An inverted aim is turned by 180, and so points down at 180 and not at -180.
  if (std::abs(rad) >= 135 && std::abs(rad) <= 225) return Band::Up;
  return Band::Side;
}

Band BandOfMotion(Vec2 velocity) {
  if (std::abs(velocity.Y) <= std::abs(velocity.X)) return Band::Side;
  return velocity.Y > 0 ? Band::Up : Band::Down;
}

constexpr int kDrawn = 1;
constexpr int kLoosed = 2;

void ShowBow(SpriteRenderer& bow, const std::vector<Asset<Sprite>>& drawn, const std::vector<Asset<Sprite>>& loosed,
             int id, int motion) {
  if (motion == kDrawn) bow.Picture = drawn.at(id);
  if (motion == kLoosed) bow.Picture = loosed.at(id);
}

}  // namespace

void PlayerBase::BowSpriteGet() {
  BowSpriteUp1List = Resources::LoadAll<Sprite>("Sprite/Bow/UpAim1");
  BowSpriteSide1List = Resources::LoadAll<Sprite>("Sprite/Bow/SideAim1");
  BowSpriteDown1List = Resources::LoadAll<Sprite>("Sprite/Bow/DownAim1");
  BowSpriteUp2List = Resources::LoadAll<Sprite>("Sprite/Bow/UpAim2");
  BowSpriteSide2List = Resources::LoadAll<Sprite>("Sprite/Bow/SideAim2");
  BowSpriteDown2List = Resources::LoadAll<Sprite>("Sprite/Bow/DownAim2");
}

void PlayerBase::BowSpriteUpSet(int SetID, int MotionID) {
  ShowBow(*BowRen, BowSpriteUp1List, BowSpriteUp2List, SetID, MotionID);
}

void PlayerBase::BowSpriteSideSet(int SetID, int MotionID) {
  ShowBow(*BowRen, BowSpriteSide1List, BowSpriteSide2List, SetID, MotionID);
}

void PlayerBase::BowSpriteDownSet(int SetID, int MotionID) {
  ShowBow(*BowRen, BowSpriteDown1List, BowSpriteDown2List, SetID, MotionID);
}

void PlayerBase::SetFlipped(bool flipped) { Ren->FlipX = BowRen->FlipX = RimRen->FlipX = flipped; }

void PlayerBase::TargetFlip(Ref<Object> TargetObj) {
  if (TargetObj) SetFlipped(TargetObj->Position().X > Position().X);
}

void PlayerBase::TakeAimPose() {
  const Ref<Object> target = ChargeTarget();
  actionanim = InBand(UpAim, BandOfAim(AimAt(target)));
  TargetFlip(target);
}

void PlayerBase::TakeShotPose(float rad) {
  actionanim = InBand(UpShot, BandOfAim(rad));
  ShowPose();
}

void PlayerBase::AnimationSet() {
  const Vec2 velocity = RB2D->Velocity;
  const bool sideways = std::abs(velocity.X) > kRestSpeed;
  if (sideways && !ShotEndMove && !EventMove) SetFlipped(velocity.X < 0);

  if (PlayerLife <= 0) {
    actionanim = ActionAnim::Damage;
  } else if (b_Grounded && !sideways && velocity.Y <= kRestSpeed) {
    if (!EventMove) actionanim = Idle;
    ShotEndMove = false;
  } else if (!ShotEndMove) {
    actionanim = InBand(b_Chargeng ? UpAim : UpMove, BandOfMotion(velocity));
  }
  ShowPose();
}

/// A shot is the aiming pose with the bow loosed.
void PlayerBase::ShowPose() {
  if (actionanim < UpAim || actionanim > DownShot) {
    Anim->Play(NameOf(actionanim));
    BowRen->Picture = nullptr;
    return;
  }
  const int motion = actionanim < UpShot ? kDrawn : kLoosed;
  const auto band =
      static_cast<Band>(static_cast<int>(actionanim) - static_cast<int>(motion == kDrawn ? UpAim : UpShot));
  Anim->Play(NameOf(InBand(UpAim, band)));
  EquipBowID = RapidMods->WeaponID;
  switch (band) {
    case Band::Up:
      return BowSpriteUpSet(EquipBowID, motion);
    case Band::Side:
      return BowSpriteSideSet(EquipBowID, motion);
    case Band::Down:
      return BowSpriteDownSet(EquipBowID, motion);
  }
}

void PlayerBase::BlinkUpdate() {
  bool hidden = false;
  if (!Time::HasRunOut(InbinsibleTimeCount) && !Time::IsStopped()) {
    InbinsibleTimeCount -= Time::Delta();
    hidden = InbinAnimCount >= kBlinkFrames;
    InbinAnimCount = (InbinAnimCount + 1) % (2 * kBlinkFrames);
  }
  Ren->Tint = BowRen->Tint = hidden ? kClearWhite : kWhite;

  // The blink hides her body and bow, but never her: in a storm of bullets she must still be found.
  GhostRen->SetEnabled(hidden);
  GhostRen->Picture = Ren->Picture;
  GhostRen->FlipX = Ren->FlipX;

  // Where nothing can hit her, nothing needs to show where she may be hit.
  const bool open = IsOpenToHits();
  RimRen->SetEnabled(open);
  HeartRen->SetEnabled(open);
}
