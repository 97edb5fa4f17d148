/*
 * Carries out the uses of an interactive object: opening a box, buying at a stall, locking or
 * unlocking a teleporter, and opening the two base windows. Purchases check IsAffordable and then
 * go through Pay, while boxes and gacha stalls both throw their item out through TossItem.
 * UsedObject, its tag and the grey tint mark what is spent or locked.
 */
#include "core/FlyTextCanvas.h"
#include "core/MainManager.h"
#include "platform/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "ui/BaseUIs.h"
#include "ui/GameOverWindow.h"
#include "world/AccsessObject.h"

namespace {

constexpr Color kSpentGrey{0.3f, 0.3f, 0.3f, 1};
constexpr float kLidSeconds = 2;

// The least luck of an item's mods, from 0 to 1.
constexpr float kGachaRarity = 0.4f;
constexpr float kGachaLv2Rarity = 0.8f;

Routine ThrowLid(Ref<Object> lid) {
  const Ref<RigidBody> body = lid->Require<RigidBody>();
  body->GravityScale = 1;
  body->AngularVelocity = static_cast<float>(Random::Int(-360, 359));
  body->AddForce(Vec2{Random::Float(-0.3f, 0.3f), 1.5f} * 150);
  co_await WaitSeconds(kLidSeconds);
  // The lid may have gone during the wait, for example with its floor, so the reference is tested
  // again.
  if (lid) lid->Destroy();
}

}  // namespace

void AccsessObject::TreasureBoxOpen() {
  // The flag is set before the item is tossed, so a box gives one item however often it is used.
  if (UsedObject) return;
  const int areaLv = MainManager::Instance->AreaLv();
  const bool rare = BoxLv == 2;
  // The divisions are whole. At area level 160 the random part is below 32, and a rare box adds a
  // fixed 53.
  const int levelBonus = Random::Below(areaLv / 5) + (rare ? areaLv / 3 : 0);
  ObjectUseEnd();
  TossItem(rare ? 1 : 0, static_cast<float>(levelBonus));

  if (const Ref<Object> lid = Self().Find("MapObj_Box_Top")) Start(ThrowLid(lid));
  Require<SpriteRenderer>("MapObj_Box_Botom")->Tint = kSpentGrey;
}

void AccsessObject::ShopBuy() {
  if (!IsAffordable()) return;
  if (sellitem == SellItem::TeleportEnergy) {
    PlayerBase::Instance->TeleportEnergyAdd(TeleportEnergy);
    // Bought energy also joins the run's total, which TierUIRoot later counts into DavoDidav.
    GameOverWindow::Instance->Count_GetTE += TeleportEnergy;
    Pay(Concat("<color=#ff00ff>ENERGY+", TeleportEnergy, "</color>\n"));
  } else {
    PlayerBase::Instance->LifeRecovery(HealLv);
    Pay(Concat("<color=#ff6666>LIFE+", HealLv, "</color>\n"));
  }
  Require<SpriteRenderer>("Sprite")->Tint = kSpentGrey;
  Require<SpriteRenderer>("ItemSprite")->Picture = nullptr;
  OnCamera = true;
  Self().SetTag("AccsesObjOut");
}

void AccsessObject::GachaShopBuy() {
  if (!IsAffordable()) return;
  // Charged at the current price, before the doubling at the end. Successive buys from a stall at
  // 100 cost 100, 200 and 400.
  Pay("");
  // A float, so that the bounds below keep their fractions. At area level 150 a level 1 stall
  // rolls a bonus from 15 to 37.5, and a level 2 stall from 50 to 75.
  const float areaLv = static_cast<float>(MainManager::Instance->AreaLv());
  if (GachaLv == 1) {
    TossItem(kGachaRarity, Random::Float(std::floor(areaLv / 10), areaLv / 4));
  } else if (GachaLv == 2) {
    TossItem(kGachaLv2Rarity, Random::Float(areaLv / 3, areaLv / 2));
  } else {
    TossItem(0, 1);
  }
  GoldCost *= 2;
}

void AccsessObject::Pay(std::string_view goods) {
  // There is no check here, so callers must have asked IsAffordable first or the gold could fall
  // below zero.
  PlayerBase::Instance->InGameMoney -= GoldCost;
  PlayerBase::Instance->MoneyReload();
  FlyTextCanvas::Instance->FlyTextPop(Concat(goods, "<color=#ffff00>GOLD-", GoldCost, "</color>"));
}

void AccsessObject::TossItem(float minRarity, float levelBonus) {
  const Ref<Object> item = ItemManager::Instance->RandomItemSelect(minRarity, 1, levelBonus, 0);
  item->SetPosition(Position());
  item->Require<RigidBody>()->AddForce(Vec2{Random::Float(-1, 1), 3.5f} * 30);
}

void AccsessObject::ObjectUseEnd() {
  UsedObject = true;
  Self().SetTag("UsedObj");
}

void AccsessObject::BossTeleporterSet() { SetLocked(true); }

void AccsessObject::BossTeleportActivate() { SetLocked(false); }

// Flag and tag change together. OnVisible derives the tag from the flag again, so changing the tag
// alone would not last.
void AccsessObject::SetLocked(bool locked) {
  UsedObject = locked;
  Self().SetTag(locked ? "UsedObj" : "AccsessObj");
  Require<SpriteRenderer>("Sprite")->Tint = locked ? kSpentGrey : kWhite;
  Require("Particle")->SetActive(!locked);
}

void AccsessObject::BossTrainingAccsess() {
  Log::Debug("BossTrainingAccsess");
  BaseUIs::Instance->BossTrainingWindowPop();
}

void AccsessObject::LifeUpperAccsess() {
  Log::Debug("LifeUpperAccsess");
  BaseUIs::Instance->LifeUpperWindowPop();
}
