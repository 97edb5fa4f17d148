/*
 * Checks what the archer's shots do: the pattern and cost of each bow and focus, orbiting and
 * piercing arrows, range, kicks, criticals and the Oblivex beam. A tap in the air fires a rapid
 * shot, while a charge held and released fires the focus. Many tests look at the active arrows
 * straight after the shot, so arrows from an earlier one are first returned to the pool. Damage is
 * read from dummies that stand still. She is lifted to {0, 5} unless a test says otherwise, and
 * angles are 0 for up, 90 for left.
 */
#include "platform/widgets/UiImage.h"
#include "player/ArcheryRange.h"
#include "ui/MainUI.h"

namespace {

using enum WeaponMods::RapidBulletType;
using enum WeaponMods::ChargeBulletType;

class Shots : public ArcheryRange {
 protected:
  /// Fires one rapid shot, and says whether it was critical.
  bool ShootCritical() {
    // Clears earlier arrows, so that the first one found is the one just fired.
    ObjectPool::instance->AllPooling();
    Lift();
    Game.Tap();
    return Arrows().at(0)->Critical;
  }

  static int TotalAttack() {
    int total = 0;
    for (const Ref<LightArrow_N>& arrow : Arrows()) total += arrow->BulletAttack;
    return total;
  }

  /// How far the arrows stray from an aim, in degrees.
  static float Spread(float aim) {
    // Stays 0 when no arrow is out, as the rows without arrows expect.
    float widest = 0;
    for (const auto& arrow : Arrows()) widest = std::max(widest, std::abs(AngleBetween(aim, arrow->Self().Angle())));
    return widest;
  }
};

TEST_F(Shots, ATapInTheAirHopsAndHitsTheNearestEnemy) {
  const EnemyBase& far = Dummy({1.5f, 5});
  const EnemyBase& near = Dummy({-1, 5.5f});
  Lift();
  Game.Tap();
  EXPECT_FALSE(Player.b_Chargeng);
  EXPECT_EQ(Player.i_ArrowStock, 9);
  Game.RunSeconds(0.25f);
  EXPECT_GT(Player.Position().Y, 5);
  // The near dummy is about 1.1 away and the far one 1.5.
  EXPECT_EQ(DamageTo(near), 32);
  EXPECT_EQ(DamageTo(far), 0);
  EXPECT_TRUE(Arrows().empty());
  Game.RunSeconds(0.8f);
  // A second after the shot the spent arrow is back.
  EXPECT_EQ(Player.i_ArrowStock, 10);
}

TEST_F(Shots, AnEmptyQuiverFiresNothingAndLetsHerFall) {
  // A press on the ground that lets go in the air shoots without a charge, whose end would show the quiver too.
  for (const bool pressedInTheAir : {false, true}) {
    Player.i_ArrowStock = 0;
    if (pressedInTheAir) Lift();
    Game.Press(TestGame::Field());
    if (!pressedInTheAir) Lift();
    Game.Release();
    Game.Run(5);
    EXPECT_NE(MainUI::Instance->Require<UiImage>("ArrowUI/1")->Color, kWhite) << "the quiver shows as it is";
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(Player.i_ArrowStock, 0);
    // Without an arrow there is no hop either, so she is already falling.
    EXPECT_LT(Player.RB2D->Velocity.Y, 0);
    Land();
  }
}

TEST_F(Shots, EveryBowFiresItsPatternForOneArrow) {
  // TotalAttack is the sum over the arrows: the triple bow's three deal 12 each, which makes 36.
  const struct {
    WeaponMods::RapidBulletType Bow;
    size_t Arrows;
    int TotalAttack;
    float Spread;
  } cases[]{{R_Single, 1, 32, 0},     {R_Double, 2, 34, 2}, {R_Triple, 3, 36, 3},   {R_SlowBreaker, 1, 45, 0},
            {R_MasterKey, 7, 49, 13}, {R_Faster, 1, 28, 0}, {R_NurfGun, 3, 45, 90}, {R_Oblivex, 0, 0, 0}};
  for (const auto& bow : cases) {
    SCOPED_TRACE(NameOf(bow.Bow));
    ObjectPool::instance->AllPooling();
    Player.RapidMods->rapidbullettype = bow.Bow;
    // The quiver is filled for each bow, so that 9 left means a cost of exactly one, even for the
    // Oblivex, which sends out no arrow.
    Player.ArrowReloadAll();
    Lift();
    Game.Tap();
    EXPECT_EQ(Arrows().size(), bow.Arrows);
    EXPECT_EQ(TotalAttack(), bow.TotalAttack);
    EXPECT_LE(Spread(90), bow.Spread);
    // The widest arrow must also reach a quarter of the limit, so a fan of 13 degrees cannot pass
    // with all its arrows in one line.
    EXPECT_GE(Spread(90), bow.Spread / 4);
    EXPECT_EQ(Player.i_ArrowStock, 9);
  }
}

TEST_F(Shots, EveryFocusFiresItsPatternAtLevelThree) {
  // An arrow deals 57 at this level. The round focus sends one of 57 and twenty of 29, or 637 in
  // all.
  const struct {
    WeaponMods::ChargeBulletType Focus;
    size_t Arrows;
    int TotalAttack;
    float Spread;
  } cases[]{{C_Barage, 7, 7 * 57, 15},   {C_Array, 6, 6 * 57, 1}, {C_Round, 21, 57 + 20 * 29, 180},
            {C_Spread, 10, 10 * 57, 20}, {C_Mu, 0, 0, 0},         {C_TimeAllow, 0, 0, 0},
            {C_Orbit, 8, 8 * 57, 180}};
  // The target hangs straight above her, so the arrows are measured against an angle of 0.
  Dummy({0, 9});
  for (const auto& focus : cases) {
    SCOPED_TRACE(NameOf(focus.Focus));
    ObjectPool::instance->AllPooling();
    Player.ChargeMods->chargebullettype = focus.Focus;
    ChargeTo(3);
    Game.Release();
    EXPECT_EQ(Arrows().size(), focus.Arrows);
    EXPECT_EQ(TotalAttack(), focus.TotalAttack);
    EXPECT_LE(Spread(0), focus.Spread + 0.01f);
    EXPECT_GE(Spread(0), focus.Spread / 4);
    // Level three costs three arrows, also for a focus that sends out none.
    EXPECT_EQ(Player.i_ArrowStock, 7);
    EXPECT_EQ(Player.actionanim, Pose::DownShot);
  }
}

TEST_F(Shots, OrbitersCircleHerUntilTheNextChargeLaunchesThem) {
  Player.ChargeMods->chargebullettype = C_Orbit;
  Player.i_ChargeMaxLv = 6;
  ChargeTo(6);
  Game.Release();
  Land();
  // Keeps hold of these fifteen, so that they can be told from the four that the next charge adds.
  const auto first = Arrows();
  ASSERT_EQ(first.size(), 15u);
  for (const auto& arrow : first) EXPECT_NEAR(Distance(arrow->Position(), Player.Position()), 0.3f, 1e-3f);

  ChargeTo(1);
  Game.MoveTo(TestGame::Field() + Vec2{0, 100});
  Game.Release();
  Game.RunSeconds(1);
  // The new charge was aimed upward, and it launches the old orbiters that way while its own begin
  // to circle.
  for (const auto& arrow : first) EXPECT_GT(arrow->Position().Y, 9);
  EXPECT_EQ(Player.OrbitAllowList.size(), 4u);

  Player.PlayerStatusReload();
  // The fifteen left are as many as were launched, so the reload has taken away the four that
  // circled.
  EXPECT_EQ(Arrows().size(), 15u);
}

TEST_F(Shots, AnOrbiterThatIsSpentAndFiredAgainInOneFrameIsNotPulledBack) {
  Player.ChargeMods->chargebullettype = C_Orbit;
  ChargeTo(1);
  Game.Release();
  const Ref<LightArrow_N> spent = Player.OrbitAllowList.front();
  // Ends one orbiter and shoots at once, so that the pool gives the same arrow out again before a
  // frame has passed. The assertion below confirms the reuse.
  spent->Elased();
  Player.RapidShot();
  ASSERT_TRUE(spent->Self().IsActive());
  Game.Run(15);
  EXPECT_EQ(Player.OrbitAllowList.size(), 3u);
  // Orbiters keep 0.3 away from her, so a distance above 1 shows that it flew as an ordinary
  // arrow.
  EXPECT_GT(Distance(spent->Position(), Player.Position()), 1);
}

TEST_F(Shots, APiercingArrowHitsItsFirstEnemyOnceAndEndsInTheSecond) {
  Player.FirstPenetrate = true;
  const EnemyBase& first = Dummy({-0.5f, 5});
  const EnemyBase& second = Dummy({-1, 5});
  const EnemyBase& third = Dummy({-1.5f, 5});
  Lift();
  Game.Tap();
  Game.RunSeconds(0.5f);
  EXPECT_EQ(DamageTo(first), 32);
  EXPECT_EQ(DamageTo(second), 32);
  // The second enemy uses up the arrow, so the third in line is untouched.
  EXPECT_EQ(DamageTo(third), 0);
}

TEST_F(Shots, ALargeEnemysBodyStopsEvenAPiercingArrow) {
  Player.FirstPenetrate = true;
  EnemyBase& armoured = Dummy({-0.5f, 5});
  const EnemyBase& behind = Dummy({-1, 5});
  Lift();
  Game.Tap();
  const Ref<LightArrow_N> arrow = Arrows().at(0);
  // With the enemy's own script off no damage is recorded, and the arrow has to end on the body
  // alone.
  armoured.SetEnabled(false);
  armoured.enemymode = EnemyBase::EnemyMode::Large;
  Game.Run(8);
  EXPECT_FALSE(arrow->Self().IsActive());
  EXPECT_EQ(DamageTo(armoured) + DamageTo(behind), 0);
}

TEST_F(Shots, AnArrowEndsAtItsRangeOrSticksInTheWallAndFades) {
  // Flipped, she shoots to the right, where nothing is within the arrow's range.
  Player.SetFlipped(true);
  Lift();
  Game.Tap();
  Game.RunSeconds(0.45f);
  EXPECT_TRUE(Arrows().empty());

  Lift({kWallX - 1, 5});
  Player.SetFlipped(true);
  Game.Tap();
  Game.RunSeconds(5);
  // An arrow in the wall outlasts one in flight: it is still there after five seconds and gone 0.7
  // later.
  ASSERT_EQ(Arrows().size(), 1u);
  EXPECT_NEAR(Arrows()[0]->Position().X, kWallX, 0.09f);
  Game.RunSeconds(0.7f);
  EXPECT_TRUE(Arrows().empty());
}

TEST_F(Shots, FallingOnAnEnemyKicksItOnceASecondAndOwesThreeCriticals) {
  Player.KickCritical = true;
  const EnemyBase& dummy = Dummy({0, 2});
  Game.RunSeconds(5);
  Lift({0, 2.6f});
  Player.i_ArrowStock = 5;
  ASSERT_TRUE(Game.RunUntil([&] { return DamageTo(dummy) > 0; }, 1));
  // The kick gives one arrow back, from 5 to 6.
  EXPECT_EQ(Player.i_ArrowStock, 6);
  Game.Run(2);
  EXPECT_NEAR(Player.RB2D->Velocity.Y, 1.5f, 0.05f);
  // Drops her on the enemy again before the second is over. The damage stays at 10, and the touch
  // costs her no life.
  Lift({0, 2.3f});
  Game.RunSeconds(0.4f);
  EXPECT_EQ(DamageTo(dummy), 10);
  EXPECT_EQ(Player.PlayerLife, Player.PlayerMaxLife);

  // The three shots owed are critical, and the fourth shows that the debt is paid.
  for (const bool critical : {true, true, true, false}) EXPECT_EQ(ShootCritical(), critical);
}

TEST_F(Shots, AJumpCanFireAFreeArrowAndMakeOneShotCritical) {
  Player.JumpCritical = true;
  Player.JumpArrow = 40;
  Game.Tap();
  ASSERT_EQ(Arrows().size(), 1u);
  EXPECT_EQ(Arrows()[0]->BulletAttack, 60);
  EXPECT_EQ(Player.i_ArrowStock, 10);
  EXPECT_TRUE(ShootCritical());
  // A critical deals half as much again: 32 * 1.5 = 48. The jump's arrow has not used up the
  // critical.
  EXPECT_EQ(TotalAttack(), 48);
  EXPECT_FALSE(ShootCritical());
}

TEST_F(Shots, TheQuiverAndTheLastLifeGiveCriticals) {
  Player.ArrowMaxCrit = Player.ArrowLastCrit = true;
  // A full quiver of 10 is critical and so is a stock of 3, while 9 and 4 lie just outside both
  // rules.
  for (const auto& [stock, critical] : {std::pair{10, true}, {9, false}, {4, false}, {3, true}}) {
    Player.i_ArrowStock = stock;
    EXPECT_EQ(ShootCritical(), critical) << stock;
  }
  // Both options are off from here, so the criticals below come from the whole quiver spent at
  // once and from the last life.
  Player.ArrowMaxCrit = Player.ArrowLastCrit = false;

  ObjectPool::instance->AllPooling();
  Player.i_ArrowStock = Player.i_ArrowStockMax = 2;
  ChargeTo(2);
  Game.Release();
  EXPECT_TRUE(Arrows().at(0)->Critical) << "the whole quiver in one shot";

  Player.ArrowReloadAll();
  EXPECT_FALSE(ShootCritical());
  Player.PlayerLife = 1;
  EXPECT_TRUE(ShootCritical());
}

TEST_F(Shots, TheOblivexFiresABeamAtTheNewestEnemyAndLeavesHerHanging) {
  Scene::Root().AddChild("MapObj_TimeLerpMachine")->SetTag("FindObject");  // The ending that follows looks for it.
  Player.RapidMods->rapidbullettype = R_Oblivex;
  Dummy({-0.5f, 5});
  Dummy({2, 5});
  ChargeTo(1);
  Game.MoveTo(TestGame::Field() + Vec2{0, 100});
  Game.Release();
  const Ref<Object> beam = Scene::FindByName("Oblivex_Laser");
  ASSERT_TRUE(beam);
  // The beam points right, at the dummy placed last, although the other is nearer and the drag was
  // aimed upward.
  EXPECT_NEAR(beam->Angle(), -90, 0.5f);
  EXPECT_FALSE(MainManager::Instance->b_ControllEnable);
  Game.RunSeconds(1);
  EXPECT_FALSE(beam);
  // She has not fallen in that second, although the beam is gone.
  EXPECT_LT(Distance(Player.Position(), {0, 5}), 0.01f);
}

}  // namespace
