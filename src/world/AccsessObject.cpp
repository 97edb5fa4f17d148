/*
 * Sets up an object that the interaction button can use, and supplies the button with its icon and
 * label. On the first frame ObjectSetUp branches on accsesstype to choose the parent, the pictures
 * and, for stalls, the price; some types also register themselves with ObjectRader or remove
 * themselves. Later, AccsessNameGet builds the label from the same fields and the player's current
 * money and energy. UsedObject ties the parts together, since it decides the tag and whether the
 * off-screen marker is hidden.
 */
#include "world/AccsessObject.h"

#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "enemies/EnemyManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "world/ObjectRader.h"

namespace {

// Gold, in the first area.
constexpr int kPricePerEnergy = 50;
constexpr int kPricePerLife = 1000;
constexpr int kGachaPrice = 100;
constexpr int kGachaLv2Price = 300;

constexpr std::string_view PinkColor = WeaponMods::PinkColor;
constexpr std::string_view GoldColor = WeaponMods::GoldColor;
constexpr std::string_view FireColor = WeaponMods::FireColor;
constexpr std::string_view ColorEnd = WeaponMods::ColorEnd;

/// Rows of the interface's text sheet.
enum TextRow {
  kLifeItemRow = 3,
  kTeleporterRow = 4,
  kBoxRow = 5,
  kGachaRow = 7,
  kEnergyRow = 9,
  kBossTrainingRow = 70,
  kLifeUpperRow = 71,
};

const std::string& Text(TextRow row) { return MainManager::LanguageTextSearch2(row); }

// The fold appends the pieces from left to right, after whatever the text already holds.
void Append(std::string& text, const auto&... pieces) { (AppendText(text, pieces), ...); }

// The pieces are joined into the path, so "Box" and "_Top" load "Sprite/MapObj/MapObj_Box_Top".
Asset<Sprite> MapSprite(const auto&... name) {
  return Resources::Load<Sprite>(Concat("Sprite/MapObj/MapObj_", name...));
}

Asset<Sprite> ItemSprite(const auto&... name) {
  return Resources::Load<Sprite>(Concat("Sprite/Item/NormalItem/", name...));
}

// Boxes and gacha stalls have pictures for these two levels. With another level their set-up stops
// early and they keep the pictures they were placed with.
bool IsKnownLevel(int level) { return level == 1 || level == 2; }

}  // namespace

void AccsessObject::Describe(Schema<AccsessObject>& schema) {
  schema.Field("accsesstype", &AccsessObject::accsesstype)
      .Field("BoxLv", &AccsessObject::BoxLv)
      .Field("GachaLv", &AccsessObject::GachaLv)
      .Field("HealLv", &AccsessObject::HealLv)
      .Field("TeleportEnergy", &AccsessObject::TeleportEnergy)
      .Field("TeleportCost", &AccsessObject::TeleportCost)
      .Field("GoldCost", &AccsessObject::GoldCost)
      .Field("UsedObject", &AccsessObject::UsedObject)
      .Field("BossTeleporter", &AccsessObject::BossTeleporter)
      .Field("sellitem", &AccsessObject::sellitem);
}

void AccsessObject::OnFirstFrame() {
  ObjectSetUp();
  if (BossTeleporter) BossTeleporterSet();
}

void AccsessObject::OnVisible() {
  OnCamera = true;
  Self().SetTag(UsedObject ? "UsedObj" : "AccsessObj");
}

void AccsessObject::OnInvisible() {
  // A locked teleporter is still worth pointing to; anything else that is used is not.
  OnCamera = UsedObject && accsesstype != AccsessType::TeleportGate;
  Self().SetTag(UsedObject ? "UsedObj" : "AccsesObjOut");
}

void AccsessObject::ObjectSetUp() {
  const MainManager& run = *MainManager::Instance;
  // The default icon is the object's own picture. Equip keeps it, while most other types replace
  // it below.
  ObjectSprite = Require<SpriteRenderer>()->Picture;
  switch (accsesstype) {
    case AccsessType::Equip:
      break;
    case AccsessType::LifeItem:
      Self().SetParent(run.DropItemPool);
      ShowIcon(ItemSprite("LifeUp", HealLv));
      break;
    case AccsessType::TeleportGate:
      SetUpTeleporter();
      break;
    case AccsessType::Box:
      SetUpBox();
      break;
    case AccsessType::Shop:
      SetUpShop();
      break;
    case AccsessType::GachaShop:
      SetUpGachaShop();
      break;
    case AccsessType::BossTraining:
      Self().Name = "BossTraining";
      ShowIcon(MapSprite("BattleMemory_Icon"));
      // Boss training needs a boss already met, so the object removes itself while BossEncounted
      // is zero, as it does in the trial.
      if (run.IsTrial() || ConfigHolder::Instance->BossEncounted == 0) Self().Destroy();
      break;
    case AccsessType::LifeUpper:
      Self().Name = "LifeUpper";
      ShowIcon(MapSprite("LifeUpper_Icon"));
      if (run.IsTrial()) Self().Destroy();
      break;
  }
}

void AccsessObject::SetUpTeleporter() {
  // The slot holds one teleporter, so a later set-up replaces an earlier one.
  ObjectRader::Instance->AOsList[ObjectRader::kTeleporter] = *this;
  EnemyManager::Instance->Teleporter = *this;
  Self().SetParent(MainManager::Instance->MapObjPool);
  Self().Name = kTeleporterName;
  ShowIcon(MapSprite("Teleporter_Icon"));
}

Ref<AccsessObject> AccsessObject::FindTeleporter() {
  const Ref<Object> teleporter = Scene::FindByName(kTeleporterName);
  return teleporter ? teleporter->Get<AccsessObject>() : nullptr;
}

void AccsessObject::SetUpBox() {
  Self().SetParent(MainManager::Instance->BoxPool);
  // The box has joined its pool by now, whatever its level.
  if (!IsKnownLevel(BoxLv)) return;

  const std::string_view kind = BoxLv == 2 ? "Box2" : "Box";
  // Changes the button's icon alone. The box itself is drawn by the two named children below, and
  // the top one is what TreasureBoxOpen throws off.
  ObjectSprite = MapSprite(kind);
  Require<SpriteRenderer>("MapObj_Box_Top")->Picture = MapSprite(kind, "_Top");
  Require<SpriteRenderer>("MapObj_Box_Botom")->Picture = MapSprite(kind, "_Botom");
}

void AccsessObject::SetUpShop() {
  ObjectRader::Instance->AOsList[ObjectRader::kShop] = *this;
  Self().SetParent(MainManager::Instance->MapObjPool);

  const bool sellsEnergy = sellitem == SellItem::TeleportEnergy;
  // TeleportEnergy is the amount on sale here, not a fee. In the first area 15 energy costs 750
  // gold and a level 2 potion 2000; in area 2 they cost 1125 and 3000.
  SetPrice(sellsEnergy ? TeleportEnergy * kPricePerEnergy : HealLv * kPricePerLife);
  ObjectSprite = sellsEnergy ? ItemSprite("TeleportEnergy") : ItemSprite("LifeUp", HealLv);
  Require<SpriteRenderer>("ItemSprite")->Picture = ObjectSprite;
}

void AccsessObject::SetUpGachaShop() {
  ObjectRader::Instance->AOsList[ObjectRader::kGachaShop] = *this;
  Self().SetParent(MainManager::Instance->MapObjPool);
  // Leaving here also skips the price, so a stall of another level keeps the GoldCost it was
  // given.
  if (!IsKnownLevel(GachaLv)) return;

  const std::string_view kind = GachaLv == 2 ? "GachaShopLv2" : "GachaShop";
  SetPrice(GachaLv == 2 ? kGachaLv2Price : kGachaPrice);
  ShowIcon(MapSprite(kind, "_Icon"));
  Require<SpriteRenderer>("Sprite")->Picture = MapSprite(kind);
}

void AccsessObject::ShowIcon(const Asset<Sprite>& icon) {
  ObjectSprite = icon;
  Require<SpriteRenderer>()->Picture = icon;
}

void AccsessObject::SetPrice(int firstAreaPrice) {
  // The cast drops any fraction of a coin.
  GoldCost = static_cast<int>(AreaToGoldCostPer() * static_cast<float>(firstAreaPrice));
}

float AccsessObject::AreaToGoldCostPer() {
  switch (MainManager::Instance->AreaCount) {
    case 2:
      return 1.5f;
    case 3:
      return 2;
    case 4:
      return 2.5f;
    // Area 1, and any number outside 2 to 4, pays the plain price.
    default:
      return 1;
  }
}

const std::string& AccsessObject::AccsessNameGet() {
  // Needed because some branches only append. Without it their text would grow with each call, and
  // Equip would show an old label instead of an empty one.
  Label.clear();
  switch (accsesstype) {
    case AccsessType::Equip:
      break;
    case AccsessType::LifeItem:
      Append(Label, Text(kLifeItemRow), "Lv", HealLv);
      break;
    case AccsessType::TeleportGate:
      Label = Text(kTeleporterRow);
      AppendTeleportFee();
      break;
    case AccsessType::Box:
      Label = Text(kBoxRow);
      break;
    case AccsessType::Shop:
      // The potion's level is left out of this label, whereas a life item on the ground shows it.
      if (sellitem == SellItem::LifePotion) {
        Label = Text(kLifeItemRow);
      } else {
        Append(Label, Text(kEnergyRow), "(", TeleportEnergy, ")");
      }
      AppendPrice();
      break;
    case AccsessType::GachaShop:
      Label = Text(kGachaRow);
      AppendPrice();
      break;
    case AccsessType::BossTraining:
      Label = Text(kBossTrainingRow);
      break;
    case AccsessType::LifeUpper:
      Label = Text(kLifeUpperRow);
      break;
  }
  return Label;
}

void AccsessObject::AppendTeleportFee() {
  // With a cost of 30 and a reduction of 5 the fee is 25. A player with 25 energy sees the energy
  // price, and one with 24 sees the life price. This only words the offer; nothing is taken here.
  const int fee = TeleportCost - PlayerBase::Instance->TeleportCostReduce;
  if (PlayerBase::Instance->TeleportEnergy < fee) {
    Append(Label, FireColor, "(LIFE -1)", ColorEnd);
  } else {
    Append(Label, PinkColor, "(", fee, "Energy)", ColorEnd);
  }
}

void AccsessObject::AppendPrice() {
  // The colour is chosen at each call, so the label turns from one to the other as the player's
  // gold changes.
  Append(Label, IsAffordable() ? GoldColor : FireColor, "(", GoldCost, "Gold)", ColorEnd);
}

// Exactly enough gold is enough. ShopBuy and GachaShopBuy ask the same question before they
// charge, so the label's colour agrees with what they allow.
bool AccsessObject::IsAffordable() const { return PlayerBase::Instance->InGameMoney >= GoldCost; }
