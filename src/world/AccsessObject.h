#pragma once

#include "platform/scene/Component.h"

/// Something that the interaction button can use: what it is, what it costs, and the uses that are its own.
class AccsessObject : public Component {
 public:
  enum class AccsessType { Equip, LifeItem, TeleportGate, Box, Shop, GachaShop, BossTraining, LifeUpper };
  enum class SellItem { LifePotion, TeleportEnergy };

  /// The energy that a teleport takes, before the player's reduction.
  static constexpr int kTeleportFee = 30;

  AccsessType accsesstype = AccsessType::Equip;
  int BoxLv = 1;
  int GachaLv = 1;

  /// Hides the off-screen marker. A used stall keeps it set wherever the camera is.
  bool OnCamera = false;
  int HealLv = 1;

  /// What an energy stall sells.
  int TeleportEnergy = 10;
  int TeleportCost = kTeleportFee;
  int GoldCost = 1;

  /// Used, bought or locked.
  bool UsedObject = false;
  SellItem sellitem = SellItem::LifePotion;

  /// The icon on the interaction button.
  Asset<Sprite> ObjectSprite;

  static void Describe(Schema<AccsessObject>& schema);

  /// Takes the pictures, the price and the parent that suit the type. Runs at the first frame, so that whoever places
  /// the object can set it up until then.
  void ObjectSetUp();

  /// The label on the interaction button; it holds until the next call.
  const std::string& AccsessNameGet();
  static float AreaToGoldCostPer();

  void TreasureBoxOpen();
  void ShopBuy();
  void GachaShopBuy();
  void ObjectUseEnd();

  /// A floor has one teleporter, found by this name.
  static constexpr std::string_view kTeleporterName = "Teleporter";

  /// The floor's teleporter, by the name that it takes at its set-up; empty when there is none.
  static Ref<AccsessObject> FindTeleporter();

  /// Both lock a teleporter.
  void BossTeleporterSet();
  void BossTeleportNoActive() { BossTeleporterSet(); }
  void BossTeleportActivate();

  void BossTrainingAccsess();
  void LifeUpperAccsess();

 private:
  void OnFirstFrame() override;
  void OnVisible() override;
  void OnInvisible() override;

  void SetUpTeleporter();
  void SetUpBox();
  void SetUpShop();
  void SetUpGachaShop();
  void ShowIcon(const Asset<Sprite>& icon);
  void SetPrice(int firstAreaPrice);

  void AppendTeleportFee();
  void AppendPrice();
  bool IsAffordable() const;

  /// Takes the price, and floats it up under the lines that say what it bought.
  void Pay(std::string_view goods);
  void TossItem(float minRarity, float levelBonus);
  void SetLocked(bool locked);

  /// Locks itself at its set-up.
  bool BossTeleporter = false;

  /// Kept, because the button asks for it every frame.
  std::string Label;
};
