/*
 * Photographs the home base and one floor of each of the four areas, without opening a window.
 * Visit moves the archer between pictures and gives the scene time to settle. Each area is seen on
 * arrival, during the fight, and after its enemies are removed.
 */
#include <gtest/gtest.h>

#include "core/ZoomCamera2D.h"
#include "enemies/EnemyManager.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"

namespace {

/// Puts the archer somewhere, and waits until she has landed and the camera has settled.
void Visit(TestGame& game, Vec2 place) {
  PlayerBase::Instance->Self().SetPosition(place);
  ZoomCamera2D::Instance->QuickLook(PlayerBase::Instance->Self());
  game.RunSeconds(1.5f);
}

TEST(WorldShots, HomeBase) {
  TestGame game({.Saved = {{"BossEncounted", 1}}});
  game.PassTitle();
  game.RunSeconds(2);
  game.Shot("base");
  Visit(game, {-2.6f, 0.2f});
  game.Shot("base-dome");
  Visit(game, {3, 0.2f});
  game.Shot("base-garden");
}

TEST(WorldShots, Areas) {
  for (int area = 1; area <= 4; ++area) {
    TestGame game;
    // The small enemies grow with the area, from 6 in the first to 9 in the fourth, and GachaLv2
    // is set in areas 3 and 4.
    game.EnterFloor(area, 5,
                    {.EnemyCount_S = area + 5,
                     .EnemyCount_L = 1,
                     .BoxAdd = 2,
                     .Lv2BoxAdd = 1,
                     .ShopPop = true,
                     .LifeDrop = true,
                     .GachaPop = true,
                     .GachaLv2 = area > 2});
    PlayerBase::Instance->Debug_Inbinsible = true;
    game.RunSeconds(2.5f);
    game.Shot(Concat("area", area, "-arrival"));
    // Goes to the first box in the pool, so the floor must have at least one.
    Visit(game, MainManager::Instance->BoxPool->Children().front()->Position());
    game.RunSeconds(3);
    game.Shot(Concat("area", area, "-fight"));
    // The enemies go before the walk to the shop, so that they are not in the last picture.
    EnemyManager::Instance->EnemyPool->DestroyChildren();
    Visit(game, Scene::FindByName("MapObj_Shop")->Position() + Vec2{0.2f, 0});
    game.RunSeconds(3);
    game.Shot(Concat("area", area, "-clear"));
  }
}

}  // namespace
