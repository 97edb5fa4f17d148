/*
 * Runs a pickup that waits until the player comes near, then flies to them and pays out on
 * touching the hit layer. Homing stays on until the object is next enabled, however far the player
 * moves away. The kind chooses both the pictures and the reward, and collecting hands the object
 * back to the pool.
 */
#include "player/DropGold_Energy.h"

#include "core/ObjectPool.h"
#include "core/SoundPool.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "ui/GameOverWindow.h"

namespace {

constexpr float kAttractDistance = 0.5f;
constexpr float kCollectDistance = 0.1f;
constexpr float kHomingSpeed = 4.5f;
constexpr float kFrameSeconds = 0.15f;

}  // namespace

void DropGold_Energy::Describe(Schema<DropGold_Energy>& schema) {
  schema.Field("DropPoint", &DropGold_Energy::DropPoint)
      .Field("HitLayer", &DropGold_Energy::HitLayer)
      .Field("GoldSpriteList", &DropGold_Energy::GoldSpriteList)
      .Field("EnSpriteList", &DropGold_Energy::EnSpriteList);
}

void DropGold_Energy::OnCreate() { Ren = Require<SpriteRenderer>(); }

void DropGold_Energy::OnEnable() {
  Homing = false;
  // Its kind is yet to be set, and the last one's picture would be wrong.
  Ren->Picture = nullptr;
}

void DropGold_Energy::OnFrame() {
  const Vec2 player = PlayerBase::Instance->Position();
  if (Homing) {
    Self().SetPosition(MoveToward(Position(), player, kHomingSpeed * Time::Delta()));
    // Returns at once, so that an object already released is not animated.
    if (Physics::OverlapCircle(Position(), kCollectDistance, HitLayer)) return Collect();
  } else {
    Homing = Distance(player, Position()) <= kAttractDistance;
  }
  Animate();
}

void DropGold_Energy::Animate() {
  if (Time::Lap(SpriteAnimCount, kFrameSeconds, Time::Delta(), Time::HasElapsed)) ++SpriteAnimNum;
  const std::vector<Asset<Sprite>>& frames = droptype == DropType::Gold ? GoldSpriteList : EnSpriteList;
  // Also catches a number left from the other kind's longer list, since enabling does not reset
  // it.
  if (SpriteAnimNum >= std::ssize(frames)) SpriteAnimNum = 0;
  if (!frames.empty()) Ren->Picture = frames[SpriteAnimNum];
}

void DropGold_Energy::Collect() {
  PlayerBase& player = *PlayerBase::Instance;
  if (droptype == DropType::Energy) {
    player.TeleportEnergyAdd(1);
    ++GameOverWindow::Instance->Count_GetTE;
    SoundPool::Instance->PlaySound("Pyoro3", 0, 1.2f, true);
  } else {
    // The bonus is added to a base of 100: a DropPoint of 3 with a GetGoldPer of 20 gives 360.
    const int amount = FloorToInt(DropPoint * (100 + player.GetGoldPer));
    player.InGameMoney += amount;
    player.MoneyReload();
    GameOverWindow::Instance->Count_GetGold += amount;
    SoundPool::Instance->PlaySound("CoinSE", 0, 1, true);
  }
  ObjectPool::instance->ReleasePooled(Self());
}
