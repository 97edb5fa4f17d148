/*
 * Photographs enemies and their effects: a sheet of all small and large ones, effects at several
 * ages, a fight in each of four areas and the first lesson in both languages. The sheet and the
 * effects use an arena with a widened view, while the fights play on real floors. World time is
 * stopped before a fight is pictured, so the moment holds still.
 */
#include <gtest/gtest.h>

#include "core/EffectManager.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyManager.h"
#include "platform/scene/Time.h"
#include "player/PlayerBase.h"
#include "support/EnemyArena.h"

namespace {

/// Lays out a folder of enemies in rows from the top left, and answers where the next row would lie.
float LayOut(EnemyArena& game, std::string_view folder, float top, int columns, Vec2 cell) {
  int placed = 0;
  for (const std::string& path : Template::List(folder)) {
    // Centres the columns on 0: with six of them the first is at -2.5, or -1.5 in the world for
    // cells 0.6 wide.
    const float column = static_cast<float>(placed % columns) - static_cast<float>(columns - 1) / 2;
    // The count goes up here, after the column has used it. The whole division gives the row, and
    // 0.5 puts the enemy in the middle of its cell.
    const float row = static_cast<float>(placed++ / columns) + 0.5f;
    // Drops the first folder of the path, so that "Enemy/SmallEnemy/X" is placed as
    // "SmallEnemy/X".
    game.Place(path.substr(path.find('/') + 1), {column * cell.X, top - row * cell.Y});
  }
  // Rounds up to whole rows: 7 enemies in 6 columns give (7 + 5) / 6 = 2.
  return top - static_cast<float>((placed + columns - 1) / columns) * cell.Y;
}

void Widen(TestGame& game) {
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  // Gives the camera time to reach the wide view.
  game.RunSeconds(3);
}

TEST(EnemyShots, Sheet) {
  EnemyArena game;
  Widen(game);
  // The large enemies begin where the small ones end, so the sheet adapts when a folder grows.
  const float next = LayOut(game, "Enemy/SmallEnemy", 2.7f, 6, {0.6f, 0.55f});
  LayOut(game, "Enemy/LargeEnemy", next, 3, {1.3f, 1.45f});
  game.Run(2);
  game.Shot("enemies-sheet");
}

TEST(EnemyShots, Effects) {
  EnemyArena game(2);
  Widen(game);
  EffectManager& effects = *EffectManager::Instance;

  // Each column is emitted four frames after the last, so a row shows its effect at four ages.
  for (const float x : {1.4f, 0.45f, -0.5f, -1.45f}) {
    effects.Explosion1Emit(game.Origin + Vec2{x, 2.5f}, 1, 0.2f);
    effects.Explosion1Emit(game.Origin + Vec2{x, 1.6f}, 3, 0.6f);
    for (int index = 0; index < 4; ++index) {
      const auto element = static_cast<EffectManager::Element>(index);
      // One row for each element, 0.8 apart, from 0.6 down to -1.8.
      const Vec2 place = game.Origin + Vec2{x, 0.6f - 0.8f * static_cast<float>(index)};
      effects.ElementExplosionEmit(place - Vec2{0.2f, 0}, 1, 1, element);
      effects.ElementDebuffEmit(place + Vec2{0.25f, 0}, 1, element);
    }
    effects.ItemDropParticleEmit(game.Origin + Vec2{x, -2.6f}, 1, 600);
    game.Run(4);
  }
  game.Shot("enemies-effects");
}

TEST(EnemyShots, Fights) {
  for (int area = 1; area <= 4; ++area) {
    TestGame game;
    game.EnterFloor(area, 5, {.EnemyCount_S = 4, .EnemyCount_L = 1});
    PlayerBase& player = *PlayerBase::Instance;
    // Long enough to keep her from harm through the whole fight.
    player.InbinsibleTimeCount = 99;
    player.BurningArrow = 100;
    player.Attack = 60;
    // Puts her below and to the left of the last enemy in the pool, so that there is a target near
    // her.
    player.Self().SetPosition(EnemyManager::Instance->EnemyPool->Children().back()->Position() - Vec2{0.5f, 0.5f});
    game.RunSeconds(6.5f);
    for (int shot = 0; shot < 4; ++shot) {
      game.Tap();
      game.Run(14);
    }

    // Still safe from a hit and its flash, for the world stands still, but no longer blinking.
    player.InbinsibleTimeCount = 0;
    Time::SetScale(0);
    game.Run(2);
    game.Shot(Concat("fight-area", area));
  }
}

TEST(EnemyShots, Lesson) {
  for (const auto language : {ConfigHolder::SetLanguage::English, ConfigHolder::SetLanguage::Japanese}) {
    // Both marks are saved as 0, so the game opens with the lesson instead of passing over it.
    TestGame game({.Language = language, .Saved = {{"TutorialEnd", 0}, {"isTutorialEnd", 0}}});
    game.PassTitle();
    game.RunSeconds(4);
    game.Shot(Concat("lesson-", NameOf(language)));
  }
}

}  // namespace
