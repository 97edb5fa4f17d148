/*
 * Plays the compare window and the bag with simulated touches on a quiet floor, then checks the
 * archer's attack, what is worn and what lies on the floor. A found item gets 900 extra attack, so
 * Player.Attack alone tells whether it is tried on or worn. Trying on and taking are separate
 * steps: the first tap on a found item previews it and a further one takes it, while closing or
 * choosing something else must bring the old attack back. The fixture owns one game per test, and
 * its helpers act on that game and on the global instances behind it.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Ui.h"
#include "platform/widgets/UiImage.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "support/InRun.h"
#include "support/Windows.h"
#include "ui/AccsessUI.h"
#include "ui/MainUI.h"
#include "ui/ResultItemButton.h"

namespace {

using namespace Windows;

class EquipmentWindows : public testing::Test {
 protected:
  EquipmentWindows() { InRun::EnterQuietFloor(Game); }

  /// An item that shows in the archer's attack.
  Ref<Object> DropStrong(size_t slot) {
    Object& item = InRun::DropItem(Game, slot);
    item.Require<WeaponMods>()->Mod_AddAttack = kStrong;
    return item;
  }

  // Strictly more than the bonus itself, so it holds once the 900 is added to a positive attack,
  // and relies on the archer having no more than 900 without it.
  bool FeelsStrong() const { return Player.Attack > kStrong; }
  static const std::vector<Object*>& Floor() { return MainManager::Instance->DropItemPool->Children(); }

  void TapBag(std::string_view part) { Game.Tap(Concat("MainUI/ResultWindow/", part)); }
  void CloseBag() { Game.Hold(kBagClose); }

  // Must return void for ASSERT_TRUE to compile. A failed assertion leaves this helper, not the
  // test that called it.
  void OpenBag() {
    MainUI::Instance->AUI_AllDestroy_Pop();
    Game.Hold(kBagButton, 1.4f);
    ASSERT_TRUE(Time::IsStopped());
  }

  static constexpr int kStrong = 900;
  // Stays above Player: members are initialised in the order they are declared, and Player
  // dereferences PlayerBase::Instance, which needs a running game.
  TestGame Game;
  PlayerBase& Player = *PlayerBase::Instance;
};

TEST_F(EquipmentWindows, ComparingPreviewsAndSwapsBothWays) {
  const Ref<Object> found = DropStrong(0);
  const int attack = Player.Attack;
  Game.Hold(kUseButton);
  Game.Tap(kCompareFound);
  EXPECT_TRUE(FeelsStrong());
  // The first tap goes back to the worn weapon, the second confirms it and closes the window, so
  // nothing is swapped and the clock runs again.
  Game.Tap(kCompareStatus);
  Game.Tap(kCompareStatus);
  EXPECT_EQ(Player.Attack, attack);
  EXPECT_FALSE(Time::IsStopped());

  Game.Hold(kUseButton);
  Game.Tap(kCompareFound);
  Game.Tap(kCompareFound);
  EXPECT_EQ(Player.WeaponModsList[0], found);
  EXPECT_EQ(MainUI::Instance->OldEquip0, found);
  ASSERT_EQ(Floor().size(), 1);
  EXPECT_EQ(Floor()[0]->Name, "RapidWeapon");

  Game.RunSeconds(3);
  // The position is read after the wait, so the archer is put where the dropped weapon lies by
  // then. The second swap must undo the first, with the mod still on the item that returns to the
  // floor.
  Player.Self().SetPosition(Floor()[0]->Position());
  Game.RunSeconds(1);
  Game.Hold(kUseButton);
  Game.Tap(kCompareFound);
  Game.Tap(kCompareFound);
  EXPECT_EQ(Player.Attack, attack);
  ASSERT_EQ(Floor().size(), 1);
  EXPECT_EQ(Floor()[0]->Require<WeaponMods>()->Mod_AddAttack, kStrong);
}

TEST_F(EquipmentWindows, TheUseButtonStaysFullUnderTheCompareWindow) {
  DropStrong(0);
  const auto gauge = [] { return TestGame::At("MainUI/AccsessUI/AccsessGage_L")->Scale().X; };
  // Pressed without a release, since the case is about a finger that is still down when the window
  // opens.
  Game.Press(Game.MiddleOf(kUseButton));
  ASSERT_TRUE(Game.RunUntil([] { return AccsessUI::Instance->EquipWindowEnabled; }, 2));
  EXPECT_TRUE(AccsessUI::Instance->ButtonPush);
  Game.Release();
  Game.RunSeconds(0.5f);
  EXPECT_GE(gauge(), 1);
  Game.Tap(kCompareStatus);
  Game.Tap(kCompareStatus);
  EXPECT_EQ(gauge(), 0);
}

TEST_F(EquipmentWindows, NoFingerPausesThroughTheCompareWindow) {
  DropStrong(1);
  // Finger 1 rests on the pause button before the window opens and is lifted after it, so both an
  // old press and a fresh tap are tried.
  Game.Press(Game.MiddleOf(kPauseButton), 1);
  Game.Hold(kUseButton);
  ASSERT_TRUE(AccsessUI::Instance->EquipWindowEnabled);
  Game.Release(1);
  Game.Tap(kPauseButton);
  // The compare window stops the clock by itself, so on_Pause is what tells that no pause began.
  EXPECT_FALSE(MainUI::Instance->on_Pause);
  EXPECT_TRUE(Time::IsStopped());
}

TEST_F(EquipmentWindows, ClosingTheBagEndsItsPreview) {
  DropStrong(2);
  OpenBag();
  Game.Tap(BagSlot(0));
  EXPECT_TRUE(FeelsStrong());
  CloseBag();
  EXPECT_FALSE(FeelsStrong());
  EXPECT_FALSE(Time::IsStopped());
  EXPECT_TRUE(Player.b_controll_enabled && MainManager::Instance->b_ControllEnable);
}

TEST_F(EquipmentWindows, TheBagTakesOnlyWhatIsBeingPreviewed) {
  const Ref<Object> bow = DropStrong(0);
  const Ref<Object> other = InRun::DropItem(Game, 1);
  OpenBag();
  Game.Tap(BagSlot(0));
  // The strong item is a bow, so touching the worn charge slot ends its preview, and the take
  // panel then has nothing to take.
  TapBag("NowEquip_Root/E_Frame/NowEquip_Charge_Frame");
  Game.Tap(kTakePanel);
  EXPECT_FALSE(FeelsStrong()) << "a worn slot of another kind drops the selection";

  Game.Tap(BagSlot(0));
  // The worn bow's slot shows the old attack but keeps the pair selected: the next tap on the
  // panel previews the found bow again, and the one after that takes it.
  TapBag("NowEquip_Root/E_Frame/NowEquip_Bow_Frame");
  EXPECT_FALSE(FeelsStrong());
  Game.Tap(kTakePanel);
  EXPECT_TRUE(FeelsStrong());
  EXPECT_NE(MainUI::Instance->OldEquip0, bow);

  Game.Tap(kTakePanel);
  TapBag("R_Status_Root");
  CloseBag();
  EXPECT_EQ(Player.WeaponModsList[0], bow);
  ASSERT_EQ(Floor().size(), 2);
  // The untouched item keeps its place and the weapon taken off is added behind it.
  EXPECT_EQ(Floor()[0], other.Get());
  EXPECT_EQ(Floor()[1]->Name, "RapidWeapon");
}

TEST_F(EquipmentWindows, TheBagsFramesResetInTheFrameThatRebuildsItsSlots) {
  DropStrong(0);
  OpenBag();
  Game.Tap(BagSlot(0));
  // Both calls run before a single frame, so the rebuild of the slots and the reset of their
  // frames fall together.
  MainUI::Instance->Result_DropEquipItemGet();
  MainUI::Instance->Result_StatusWindow_Push();
  Game.Run();
  EXPECT_EQ(Ui::HitAt(BagSlot(0))->Require<UiImage>()->Color, kWhite);
}

TEST_F(EquipmentWindows, SixTapsInARowDeleteAnItemAndOneUsesALifeItem) {
  const Ref<Object> item = DropStrong(0);
  InRun::DropItem(Game, 1);
  const Ref<Object> life = Scene::Spawn(Resources::Load<Template>("MapObj/LifeUp1"), Player.Position());
  OpenBag();
  // Five taps, one on the neighbour, then five more: eleven in all, but never six in a row on slot
  // 0, so the item survives until the next tap.
  for (int slot : {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}) Game.Tap(BagSlot(slot));
  EXPECT_TRUE(item);
  EXPECT_NEAR(Distance(Game.MiddleOf("MainUI/ResultWindow/DeleteCircle"), BagSlot(0)), 0, 0.1f);
  Game.Tap(BagSlot(0));
  EXPECT_FALSE(item);
  EXPECT_FALSE(FeelsStrong());

  // Life is lowered so that healing can show. With slot 0 deleted the others move up by one, which
  // brings the life item from slot 2 to slot 1.
  Player.PlayerLife = 1;
  Game.Run(2);
  Game.Tap(BagSlot(1));
  EXPECT_FALSE(life);
  EXPECT_GT(Player.PlayerLife, 1);
}

/// The bag lists what is left in the frame of the delete, so nothing of it waits to be done after the bag has closed;
/// and a deleted item can no longer be tried on or taken.
TEST_F(EquipmentWindows, AnItemDeletedAsTheBagClosesLeavesNothingBehind) {
  const Ref<Object> item = DropStrong(0);
  const Ref<Object> other = InRun::DropItem(Game, 1);
  OpenBag();
  ResultItemButton& slot = *Ui::HitAt(BagSlot(0))->Require<ResultItemButton>();
  // Pushes the slot directly, with no frame in between. The limit of ten ends the loop if the item
  // is never deleted.
  for (int tap = 0; tap < 10 && !item->IsDestroyed(); ++tap) slot.ResultItemButtonPush();
  ASSERT_TRUE(item->IsDestroyed());
  EXPECT_FALSE(MainUI::Instance->AccsessTarget);
  MainUI::Instance->Result_DropEquipItemGet();
  EXPECT_FALSE(FeelsStrong());

  const std::vector<Object*>& slots = TestGame::At(kBagSlots)->Children();
  // Destroyed slots can still be among the children here, so the ones left alive are counted: one,
  // for the other item.
  EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const Object* slot) { return !slot->IsDestroyed(); }), 1);
  MainUI::Instance->ResultTeleportButton();
  EXPECT_NO_THROW(Game.Run(2));
  EXPECT_TRUE(other);
}

TEST_F(EquipmentWindows, TheLastOfManyFindsIsReachedByDraggingTheRow) {
  // Six plain items take slots 0 to 5, which leaves the strong one at slot 6.
  for (int i = 0; i < 6; ++i) InRun::DropItem(Game, 1);
  DropStrong(0);
  OpenBag();
  Game.Drag(BagSlot(3), BagSlot(0));
  Game.RunSeconds(1);
  // The drag begins on slot 3 but must not count as a tap that selects it.
  EXPECT_FALSE(MainUI::Instance->AccsessTarget);
  Game.Tap(BagSlot(6));
  EXPECT_TRUE(FeelsStrong());
}

}  // namespace
