#include "core/BGMPool.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/ArcheryRange.h"
#include "player/DropGold_Energy.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "world/TapStartRoot.h"

namespace {

class Life : public ArcheryRange {
 protected:
  /// Hits her, and says how many lives that cost.
  int Hit() {
    const int before = Player.PlayerLife;
    Player.Damage();
    return before - Player.PlayerLife;
  }

  static Color Slot(std::string_view row, int number) {
    return MainUI::Instance->Require<UiImage>(Concat(row, "/", number))->Color;
  }

  static Ref<Object> Drop(DropGold_Energy::DropType type, Vec2 position) {
    const auto drop = ObjectPool::instance->GetPooled(Resources::Load<Template>("MapObj/DropGoldEnergy"), position, 0);
    drop->Require<DropGold_Energy>()->droptype = type;
    return drop;
  }
};

TEST(RunStart, LivesComeFromTheBuildAndWhatWasBought) {
  using enum MainManager::BuildMode;
  for (const auto& [mode, bought, lives] :
       {std::tuple{Release, 0, 8}, {Release, 1, 9}, {Release, 3, 10}, {Trial, 1, 5}}) {
    const TestGame game({.Mode = mode, .Saved = {{"LifeAdd_Tears", bought}}});
    EXPECT_EQ(PlayerBase::Instance->PlayerLife, lives);
  }
}

TEST_F(Life, AHitCostsALifeAndThenSheIsSafeForAWhile) {
  Player.InbinsibleTime = 150;
  EXPECT_EQ(Hit(), 1);
  Game.RunSeconds(4.4f);
  EXPECT_EQ(Hit(), 0);
  Game.RunSeconds(0.2f);
  EXPECT_EQ(Player.Ren->Tint, kWhite);
  Player.b_controll_enabled = false;
  EXPECT_EQ(Hit(), 0);
  Player.b_controll_enabled = true;
  EXPECT_EQ(Hit(), 1);
  EXPECT_EQ(GameOverWindow::Instance->Count_DamageTaken, 2);
}

TEST_F(Life, ShieldsGuardOnlyWhileSheChargesAndComeBackSlowly) {
  Player.ChargeShield = 2;
  Player.ShieldMaxCharge();
  EXPECT_EQ(Hit(), 1);
  Game.RunSeconds(3.1f);
  ChargeTo(1);
  for (const int left : {1, 0}) {
    EXPECT_EQ(Hit(), 0);
    EXPECT_EQ(Player.ShieldCount, left);
    Game.RunSeconds(1.1f);
  }
  EXPECT_EQ(Hit(), 1);
  Game.RunSeconds(8);
  EXPECT_EQ(Player.ShieldCount, 1);
}

TEST_F(Life, AChargedShotParriesBrieflyAndThenNotForFiveSeconds) {
  Player.ChargeParry = true;
  const auto shoot = [&] {
    ChargeTo(1);
    Game.Release();
  };
  shoot();
  Game.RunSeconds(0.55f);
  EXPECT_FALSE(Player.On_Parry);

  shoot();
  EXPECT_EQ(Hit(), 0);
  Game.RunSeconds(1);
  shoot();
  EXPECT_EQ(Hit(), 1);
}

TEST_F(Life, RevengeHurtsWhatIsNearUnlessTheHitKillsHer) {
  Player.RevengeExplosion = 200;
  Player.PlayerLife = 2;
  const EnemyBase& near = Dummy({0.4f, 0.2f});
  const EnemyBase& far = Dummy({-0.6f, 0.2f});
  for (int hit = 0; hit < 2; ++hit) {
    Player.InbinsibleTimeCount = 0;
    EXPECT_EQ(Hit(), 1);
    EXPECT_EQ(DamageTo(near), 100);
  }
  EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(Life, DeathLeadsThroughTheResultsToANewRun) {
  Player.PlayerLife = 1;
  Player.InGameMoney = 500;
  ChargeTo(2);
  Hit();
  Game.Release();
  EXPECT_EQ(Player.actionanim, Pose::Damage);
  EXPECT_TRUE(Arrows().empty());
  ASSERT_TRUE(Game.RunUntil([] { return GameOverWindow::Instance->WindowElaseWaiting; }));

  Game.RunSeconds(3);
  GameOverWindow::Instance->WindowCloseStart();
  Game.RunSeconds(3);
  GameOverWindow::Instance->WindowElaseWaiting = false;
  ASSERT_TRUE(Game.RunUntil([] { return MainManager::Instance->b_ControllEnable; }));
  EXPECT_TRUE(Player.b_Grounded);
  EXPECT_EQ(Player.PlayerLife, 8);
  EXPECT_EQ(Player.InGameMoney, 0);
  EXPECT_EQ(Player.Attack, 120) << "a fresh starting kit";
}

TEST_F(Life, DyingInSilenceWithAGemstoneStillLeavesATrackToResume) {
  MainManager::Instance->YellowGem = 1;
  BGMPool::Instance->BGMStart("Area1");
  BGMPool::Instance->AllBGMEnd(false, 0);
  Player.PlayerLife = 1;
  Hit();
  Game.RunSeconds(4);
  EXPECT_EQ(TapStartRoot::Instance->BeforeBGM, "Area1");
  EXPECT_TRUE(Time::IsStopped());
  EXPECT_FALSE(GameOverWindow::Instance->WindowElaseWaiting);
}

TEST_F(Life, TheHudShowsLivesArrowsAndTheCharge) {
  Hit();
  ChargeTo(2);
  Player.i_ArrowStock = 7;
  Player.ArrowIconReload();
  for (const auto& [number, alpha] : {std::pair{7, 1.0f}, {8, 0.2f}, {9, 0.0f}}) {
    EXPECT_EQ(Slot("LifeUI", number).A, alpha) << number;
  }
  constexpr Color kGrey{0.2f, 0.2f, 0.2f, 1};
  for (const auto& [number, color] :
       {std::pair{2, kChargedColor}, {3, kWhite}, {7, kWhite}, {8, kGrey}, {10, kGrey}, {11, kClearBlack}}) {
    EXPECT_EQ(Slot("ArrowUI", number), color) << number;
  }
}

TEST_F(Life, DisplaysBearCountsOfZeroAndBeyondTheirSlots) {
  Player.i_ChargeMaxLv = 0;
  Lift();
  Game.Hold(TestGame::Field(), 1.5f);
  EXPECT_EQ(Arrows().size(), 1u);

  Player.i_ChargeMaxLv = 15;
  Player.i_ArrowStockMax = Player.PlayerLife = Player.PlayerMaxLife = 50;
  Player.LifeIconReload();
  Player.ArrowReloadAll();
  ChargeTo(15);
  EXPECT_EQ(Slot("ArrowUI", 40), kWhite);
  EXPECT_EQ(Player.Require<SpriteRenderer>("PlayerUI/ChargeRing/RingIconRoot10/RingIcon0")->Tint, kChargedColor);
}

TEST_F(Life, PickupsFlyToHerFromNearbyAndPayOut) {
  using enum DropGold_Energy::DropType;
  Player.GetGoldPer = 33.5f;
  Player.TeleportEnergy = 99;
  for (const auto type : {Gold, Energy, Energy}) Drop(type, Player.Position() + Vec2{0.49f, 0});
  const Ref<Object> distant = Drop(Gold, Player.Position() + Vec2{0.51f, 0});
  Game.RunSeconds(0.5f);
  EXPECT_EQ(MainUI::Instance->Require<UiText>("Texts/MoneyCount")->Text, "133 Gold");
  EXPECT_EQ(MainUI::Instance->Require<UiText>("Texts/TeleportEnergyCount")->Text, "100");
  EXPECT_EQ(GameOverWindow::Instance->Count_GetTE, 2);

  distant->Require<DropGold_Energy>()->HomingEnabled();
  Game.RunSeconds(0.5f);
  EXPECT_EQ(GameOverWindow::Instance->Count_GetGold, 266);
}

TEST_F(Life, APickupNeverShowsTheKindThatItWasBefore) {
  using enum DropGold_Energy::DropType;
  const Ref<Object> drop = Drop(Gold, {0, 3});
  Game.Run(12);
  ObjectPool::instance->ReleasePooled(drop);
  ASSERT_EQ(Drop(Energy, {0, 3}), drop);
  Game.Run();
  EXPECT_EQ(drop->Require<SpriteRenderer>()->Picture, Resources::Load<Sprite>("Sprite/Item/Pickup/Energy_1"));
}

TEST_F(Life, AGemstoneWaitsTwoSecondsEvenWithinReach) {
  MainManager::Instance->AreaCount = 3;
  const Ref<Object> gem = Scene::Spawn(Resources::Load<Template>("MapObj/SphereObject"), Player.Position());
  Game.RunSeconds(1.9f);
  EXPECT_EQ(gem->Require<SpriteRenderer>()->Picture, Resources::Load<Sprite>("Sprite/Item/Gem/Red"));
  Game.RunSeconds(0.2f);
  EXPECT_FALSE(gem);
}

}  // namespace
