/*
 * Each step takes in the dangers, picks a move if the finger is free, and then lets the finger act
 * for one frame. A move is either a trip, for which `Way` is made ready before `Wings` steers, or
 * a touch on a window or button through `Screens`. The choice is made afresh from the scene each
 * time; of its goals the pilot itself keeps only the errand and the level of the fall.
 */
#include "play/Pilot.h"

#include "enemies/EnemyManager.h"
#include "play/Outfit.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/InRun.h"
#include "support/Windows.h"
#include "ui/AccsessUI.h"
#include "world/AccsessObject.h"
#include "world/MapManager.h"

namespace {

using Use = AccsessObject::AccsessType;
using Wish = Flight::Wish;

constexpr float kArmsLength = 0.3f;

/// How long each of the lesson's exercises is tried before the next.
constexpr double kExerciseSeconds = 2.5;
constexpr Vec2 kExerciseDash{0, 1.2f};

/// Whether the archer has a use for something, and can pay for it.
bool IsWanted(const AccsessObject& object) {
  const PlayerBase& player = *PlayerBase::Instance;
  const bool isHurt = player.PlayerLife < player.PlayerMaxLife;
  const bool canPay = player.InGameMoney >= object.GoldCost;
  switch (object.accsesstype) {
    case Use::LifeItem:
      return isHurt;
    case Use::Shop:
      if (object.sellitem == AccsessObject::SellItem::LifePotion) return canPay && isHurt;
      // Energy is bought only if all of it fits under the full mark.
      return canPay && player.TeleportEnergy + object.TeleportEnergy <= PlayerBase::kFullEnergy;
    case Use::GachaShop:
      // Half of the purse is kept for potions and energy.
      return player.InGameMoney >= 2 * object.GoldCost;
    default:
      return false;
  }
}

// Takes the first match in tag order, not the nearest, and passes over what has been used.
Ref<Object> FirstUsable(const auto& suits) {
  for (const std::string_view tag : {"AccsessObj", "AccsesObjOut"}) {
    for (Object* object : Scene::Tagged(tag)) {
      const AccsessObject& use = *object->Require<AccsessObject>();
      if (!use.UsedObject && suits(use)) return object;
    }
  }
  return nullptr;
}

Ref<Object> OpenTeleporter() {
  return FirstUsable([](const AccsessObject& object) { return object.accsesstype == Use::TeleportGate; });
}

}  // namespace

Pilot::Pilot(Road road, uint64_t seed)
    : Whim(seed), Dangers(seed + 1), Wings(Way, Dangers, seed + 2), Bow(seed + 3), Screens(Hand, seed + 4) {
  // Both dice are thrown on each road, so that `Whim` goes on with the same numbers whichever is
  // taken.
  const int area = Whim.Int(2, MainManager::kLastArea - 1);
  const int floor = Whim.Int(1, MapManager::Instance->BossFloor);
  // Area 3 and floor 4 give 340, to be compared with `AreaLv`.
  if (road == Road::BadEnding) FallLevel = area * 100 + floor * 10;
}

bool Pilot::IsThrowingTheFight() const {
  const MainManager& run = *MainManager::Instance;
  return FallLevel && run.AreaLv() >= *FallLevel && run.YellowGem == 1;
}

void Pilot::Step() {
  PlayerBase& player = *PlayerBase::Instance;
  // Set anew in each step, so it goes off once she is healed. It stays off in a thrown fight,
  // which has to be lost.
  player.Debug_Inbinsible = player.PlayerLife == 1 && !IsThrowingTheFight();
  // Needed even while the finger is busy: `Threats` takes the move since the last call for that of
  // a single frame, so a gap would make things look faster than they are.
  Dangers.Watch();
  if (!Hand.IsBusy()) Decide();
  Hand.Step();
}

// The first case that holds wins. So the final weapon is fetched from the floor even among
// enemies, and errands wait until none is left.
void Pilot::Decide() {
  const MainManager& run = *MainManager::Instance;
  const PlayerBase& player = *PlayerBase::Instance;
  if (!run.b_ControllEnable || !player.b_controll_enabled) {
    if (FreeTheHand() || Screens.Answer()) return;

    // The equipment tutorial has stopped the game, and waits for the bag.
    if (run.b_ControllEnable && Windows::IsShown(Windows::kBagButton)) Screens.Hold(Windows::kBagButton);
  } else if (player.RapidMods->IsOblivex()) {
    ChargeAndShoot();
  } else if (run.FloorCount == 0 && !run.BossTrainingMode) {
    const Ref<Object> teleporter = OpenTeleporter();
    teleporter ? GoAndUse(*teleporter) : TakeLesson();
  } else if (const Ref<Object> find = Outfit::BestFind(); find && find->Require<WeaponMods>()->IsOblivex()) {
    GoAndUse(*find);
  } else if (EnemyManager::Instance->EnemyPool->ChildCount() > 0) {
    Fight();
  } else {
    RunErrands();
  }
}

void Pilot::Fight() {
  if (IsThrowingTheFight()) {
    Bow.Approach(Way);
    Wings.Steer(Hand, {.Caution = -1});
  } else {
    Bow.Stalk(Way);
    Wings.Steer(Hand, {.Wants = Bow.Wish()});
  }
}

/// The dummy asks for a hit, a dash in the air and a charged shot; going round them all meets whichever is due.
void Pilot::TakeLesson() {
  const PlayerBase& player = *PlayerBase::Instance;
  // Goes by the clock and not by success: 6 seconds give 2.4, so the charged shot, and 8 give 3.2,
  // which comes round to the fight.
  switch (static_cast<int>(Time::RealNow() / kExerciseSeconds) % 3) {
    case 0:
      return Fight();
    case 1:
      Way.Plan(player.Position(), player.TeleportPos + kExerciseDash, kArmsLength);
      return Wings.Steer(Hand, {});
    default:
      return ChargeAndShoot();
  }
}

void Pilot::ChargeAndShoot() {
  const PlayerBase& player = *PlayerBase::Instance;
  // Any free spot within 1 of her will do, so the route draws her nowhere.
  Way.Plan(player.Position(), player.Position(), 1);
  Wings.Steer(Hand, {.Wants = player.i_ChargeLv > 0 ? Wish::Shoot : Wish::Charge});
}

void Pilot::RunErrands() {
  const Ref<AccsessObject> kept = Errand ? Errand->Get<AccsessObject>() : nullptr;
  // She drops an errand that is gone or used up, or that she no longer needs or can pay for.
  if (!kept || kept->UsedObject || !IsWanted(*kept)) Errand = FirstUsable(IsWanted);

  if (Errand) {
    GoAndUse(*Errand);
  } else if (Outfit::BestFind() && Windows::IsShown(Windows::kBagButton)) {
    if (!FreeTheHand()) Screens.Hold(Windows::kBagButton);
  } else if (const Ref<Object> teleporter = OpenTeleporter()) {
    GoAndUse(*teleporter);
  }
}

void Pilot::GoAndUse(Object& object) {
  if (AccsessUI::Instance->AccsessTarget == Ref<Object>(object)) {
    if (!FreeTheHand()) Screens.Hold(Windows::kUseButton);
    return;
  }
  // The button offers whatever is nearest, so she tries from one side after another.
  const Vec2 side = Heading(Whim.Float(0, 360)) * kArmsLength / 2;
  // The goal is shifted by 0.15 and reaches 0.3, so it still takes in the object itself.
  Way.Plan(PlayerBase::Instance->Position(), object.Position() + side, kArmsLength);
  Wings.Steer(Hand, {});
}

bool Pilot::FreeTheHand() {
  const bool hovers = PlayerBase::Instance->b_Chargeng && TestGame::HasControl();
  if (!Hand.IsDown() && !hovers) return false;
  // A hover goes on without a finger on the screen, so a new touch is made for the lift to end it.
  if (!Hand.IsDown()) Hand.Press(TestGame::Field());
  Hand.Lift();
  return true;
}
