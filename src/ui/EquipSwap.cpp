/*
 * Swaps equipment by editing the player's WeaponModsList and reloading the stats from it. Begin
 * notes the worn item, Preview switches the list between that item and the candidate, and Commit
 * replaces it for good. Commit and the way back in Preview read what Begin noted, so Begin must
 * come first for the same slot.
 */
#include "ui/EquipSwap.h"

#include "core/MainManager.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/MainUI.h"

namespace {

// Indexed by SlotOf, so the order has to follow the values of weapontype.
constexpr std::array kSlotNames{"RapidWeapon", "ChargeWeapon", "Acc"};
constexpr float kDropGravity = 0.5f;
constexpr float kTossLift = 1.5f;
constexpr float kTossForce = 100;

void TossCopy(Object& worn) {
  Object& copy = *Scene::Copy(worn, PlayerBase::Instance->Position(), 0, MainManager::Instance->DropItemPool);
  copy.Name = kSlotNames[EquipSwap::SlotOf(worn)];
  copy.Require<BoxCollider>()->SetEnabled(true);
  copy.Require<WeaponMods>()->SetEnabled(true);
  RigidBody& body = *copy.Require<RigidBody>();
  body.GravityScale = kDropGravity;
  body.AddForce(Vec2{Random::Float(-1, 1), kTossLift} * kTossForce);
}

}  // namespace

size_t EquipSwap::SlotOf(Object& item) { return static_cast<size_t>(item.Require<WeaponMods>()->weapontype); }

Object& EquipSwap::Begin(Object& item) {
  const size_t slot = SlotOf(item);
  return *(PreEquip(slot) = PlayerBase::Instance->WeaponModsList[slot]);
}

void EquipSwap::Preview(Object& item, bool tryOn) {
  const size_t slot = SlotOf(item);
  PlayerBase::Instance->WeaponModsList[slot] = tryOn ? Ref<Object>(item) : PreEquip(slot);
  PlayerBase::Instance->PlayerStatusReload();
}

void EquipSwap::Commit(Object& item) {
  const size_t slot = SlotOf(item);
  // The copy is made from the worn object, so it has to come before that object is destroyed.
  TossCopy(*PreEquip(slot));
  PreEquip(slot)->Destroy();
  item.Require<WeaponMods>()->Stow();
  MainUI::Instance->OldEquip(slot) = item;
  Preview(item);
}
