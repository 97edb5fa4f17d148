#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

class SpriteRenderer;

/// One piece of equipment, worn or lying on the floor: its kind, its rarity and its mods.
class WeaponMods : public Component {
 public:
  /// Also the item's slot in `PlayerBase::WeaponModsList`.
  enum class WeaponType { Rapid, Charge, Acc };

  // These members' names are also the keys of the items' names and the file names of their icons.
  enum class RapidBulletType {
    R_Single,
    R_Double,
    R_Triple,
    R_SlowBreaker,
    R_MasterKey,
    R_Faster,
    R_NurfGun,
    R_Oblivex
  };
  enum class ChargeBulletType { C_Barage, C_Array, C_Round, C_Spread, C_Orbit, C_Mu, C_TimeAllow };
  enum class AccType { A_Basic, A_Jump, A_Kick, A_First, A_Last, A_Pene };

  static constexpr int kMaxRarity = 1000;

  static constexpr std::string_view WhiteColor = "<color=#ffffff>";
  static constexpr std::string_view CritColor = "<color=#ff9955>";
  static constexpr std::string_view FireColor = "<color=#ff0055>";
  static constexpr std::string_view PoisonColor = "<color=#55ff55>";
  static constexpr std::string_view LightningColor = "<color=#8555ff>";
  static constexpr std::string_view FreezeColor = "<color=#55ffff>";
  static constexpr std::string_view GoldColor = "<color=#ffff55>";
  static constexpr std::string_view PinkColor = "<color=#ff55ff>";
  static constexpr std::string_view ColorEnd = "</color>";

  WeaponType weapontype = WeaponType::Rapid;
  Ref<SpriteRenderer> Ren;

  /// Which bow the archer is drawn with.
  int WeaponID = 0;
  int Rarity = 0;

  // Only the sub-type that belongs to `weapontype` means anything.
  RapidBulletType rapidbullettype = RapidBulletType::R_Single;
  ChargeBulletType chargebullettype = ChargeBulletType::C_Barage;
  AccType acctype = AccType::A_Basic;
  std::string ObjectName;

  /// The player has looked at it in a window.
  bool MouMita = false;

  // The mods, in `ModsID` order. ModTable.cpp says what each adds to.
  int Mod_AddAttack = 0;
  float Mod_AddBulletSpeed = 0;
  float Mod_AddRange = 0;
  float Mod_AddCritPer = 0;
  float Mod_AddCritDamPer = 0;
  int Mod_AddChargeLv = 0;
  float Mod_AddChargeSpeed = 0;
  int Mod_AddArrowStock = 0;
  float Mod_AddArrowRechargeSpeed = 0;
  float Mod_AddGoldPer = 0;
  float Mod_AddInbinsibleTime = 0;
  int Mod_ChargeShield = 0;
  bool Mod_ChargeParry = false;
  float Mod_RevengeExplosion = 0;
  float Mod_JumpArrow = 0;
  bool Mod_JumpCrit = false;
  float Mod_KickExplosion = 0;
  bool Mod_KickCrit = false;
  bool Mod_FirstPenetrate = false;
  bool Mod_FirstShotCrit = false;
  bool Mod_LastShotCrit = false;
  int Mod_TeleportCostReduce = 0;
  int Mod_BurningArrow = 0;
  int Mod_PoisonArrow = 0;
  int Mod_LightningArrow = 0;
  int Mod_FreezeArrow = 0;
  float Mod_BurningDamage = 0;
  float Mod_PoisonDamage = 0;
  float Mod_LightningDamage = 0;
  float Mod_FreezeDamage = 0;
  float Mod_DestroyEnemyExp_B = 0;
  float Mod_DestroyEnemyExp_P = 0;
  float Mod_DestroyEnemyExp_L = 0;
  float Mod_DestroyEnemyExp_F = 0;

  static void Describe(Schema<WeaponMods>& schema);

  /// The label of the item's kind.
  std::string EquipTypeGet() const;

  /// Looks up `ObjectName` in the chosen language.
  void WeaponNameSetting();

  /// The name in the colour of its rarity.
  std::string NameGet();

  /// One coloured line for each mod that the item has.
  std::string ModText() const;

  /// Puts it among the worn items, which wait far outside every map.
  void Stow();

  /// The weapon whose charged shot ends the run.
  bool IsOblivex() const { return rapidbullettype == RapidBulletType::R_Oblivex; }

 private:
  static constexpr std::string_view ItemResourcesPath = "Sprite/Item/";

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  std::string_view SubTypeName() const;
};
