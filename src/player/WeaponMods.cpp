/*
 * Gives a piece of equipment its picture, its texts and its behaviour in the scene. The picture
 * waits for the first frame, because kind, sub-type and rarity are set after creation. SubTypeName
 * supplies both the icon's file name and the key of the item's name, while KindOf supplies the
 * icon folder and the label of the kind. Stow moves an item out of the map and takes away its
 * motion.
 */
#include "player/WeaponMods.h"

#include "core/ConfigHolder.h"
#include "core/EffectManager.h"
#include "core/MainManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "player/ModTable.h"

namespace {

// Its height is above kLostBelow, so OnFrame does not fetch a worn item back.
constexpr Vec2 kWornPlace{10000, 10000};

/// An item below this height has fallen out of the map.
constexpr float kLostBelow = -30;

/// What goes with a kind of item.
struct Kind {
  std::string_view IconFolder;
  int LabelRow;
};

// WeaponType indexes the array, so both must keep the same order. An unknown value gives null,
// even a negative one, which the cast turns into a huge index; the callers then use no picture or
// an empty label.
const Kind* KindOf(WeaponMods::WeaponType type) {
  static constexpr std::array kKinds{Kind{"Bow/", 39}, Kind{"ChargeMagic/", 40}, Kind{"Amulet/", 41}};
  const auto index = static_cast<size_t>(type);
  return index < kKinds.size() ? &kKinds[index] : nullptr;
}

std::string_view RarityTag(int rarity) {
  constexpr std::array kBands{WeaponMods::WhiteColor, WeaponMods::PoisonColor, WeaponMods::FreezeColor,
                              WeaponMods::PinkColor, WeaponMods::CritColor};
  constexpr int kBandWidth = 250;
  // Each band is 250 wide: 0 to 249 is WhiteColor, 250 to 499 PoisonColor, 750 to 999 PinkColor.
  // Only 1000 divides to 4, so CritColor is kept for the very top.
  if (rarity >= 0 && rarity <= WeaponMods::kMaxRarity) return kBands[rarity / kBandWidth];
  Log::Fault("レアリティカラーが数値外");
  return "<Color=#555555>";
}

}  // namespace

void WeaponMods::Describe(Schema<WeaponMods>& schema) {
  schema.Field("weapontype", &WeaponMods::weapontype)
      .Field("WeaponID", &WeaponMods::WeaponID)
      .Field("Rarity", &WeaponMods::Rarity)
      .Field("rapidbullettype", &WeaponMods::rapidbullettype)
      .Field("chargebullettype", &WeaponMods::chargebullettype)
      .Field("acctype", &WeaponMods::acctype)
      .Field("MouMita", &WeaponMods::MouMita);
  // The mods are registered from ModTable, not by hand, and the visitor is generic because their
  // fields are int, float or bool.
  for (const Mod& mod : ModTable::All()) {
    mod.OnItem.Visit([&](auto field) { schema.Field(Concat("Mod_", NameOf(mod.Id)), field); });
  }
}

void WeaponMods::OnCreate() {
  Ren = Require<SpriteRenderer>();
  // The roll has yet to say what it is.
  Ren->Tint = kClearWhite;
}

void WeaponMods::OnFirstFrame() {
  EffectManager::Instance->ItemDropParticleEmit(Position(), 1, Rarity);
  const Kind* kind = KindOf(weapontype);
  Ren->Picture = kind ? Resources::Load<Sprite>(Concat(ItemResourcesPath, kind->IconFolder, SubTypeName())) : nullptr;
  Ren->Tint = kWhite;
  // This runs for every kind of item. A rapidbullettype without a name leaves WeaponID as it was.
  if (!NameOf(rapidbullettype).empty()) WeaponID = static_cast<int>(rapidbullettype);
}

void WeaponMods::OnFrame() {
  if (!Time::IsStopped()) EffectManager::Instance->ItemParticleEmit(Position(), 1, Rarity);
  if (Position().Y < kLostBelow) {
    Self().SetPosition({});
    Log::Debug("アイテムリスポン");
  }
}

void WeaponMods::Stow() {
  Self().SetPosition(kWornPlace);
  Self().SetParent(MainManager::Instance->PlayerEquips);
  RigidBody& body = *Require<RigidBody>();
  // Gravity would otherwise pull the item down from kWornPlace, and any speed left over would
  // carry it off.
  body.GravityScale = 0;
  body.Velocity = {};
}

std::string_view WeaponMods::SubTypeName() const {
  switch (weapontype) {
    case WeaponType::Rapid:
      return NameOf(rapidbullettype);
    case WeaponType::Charge:
      return NameOf(chargebullettype);
    case WeaponType::Acc:
      return NameOf(acctype);
  }
  return {};
}

std::string WeaponMods::EquipTypeGet() const {
  const Kind* kind = KindOf(weapontype);
  return kind ? MainManager::LanguageTextSearch(kind->LabelRow) : std::string();
}

void WeaponMods::WeaponNameSetting() { ObjectName = MainManager::LanguageTextSearch_String(SubTypeName()); }

std::string WeaponMods::NameGet() {
  // Looked up again on each call, so the name follows a change of language.
  WeaponNameSetting();
  return Concat(RarityTag(Rarity), ObjectName, ColorEnd);
}

std::string WeaponMods::ModText() const {
  if (!IsOblivex()) return ModTable::ItemText(*this);
  const bool japanese = ConfigHolder::Instance->setlanguage == ConfigHolder::SetLanguage::Japanese;
  return Concat(PinkColor, japanese ? "時空を超える力" : "Exceed Space-Time...", ColorEnd, "\n",
                ModTable::ItemText(*this));
}
