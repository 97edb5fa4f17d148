#pragma once

#include "enemies/EnemyBase.h"
#include "player/WeaponMods.h"
#include "support/Windows.h"
#include "world/story/EventManager.h"

/// Short cuts along the two roads of the story.
namespace Story {

using Gems = std::array<int, 4>;

constexpr Gems kEveryGem{1, 1, 1, 1};
constexpr Gems kNoGreenGem{1, 1, 1, 0};

inline void Await(TestGame& game, const std::function<bool()>& condition, float seconds = 60) {
  if (!game.RunUntil(condition, seconds)) throw std::runtime_error("the story is stuck");
}

inline bool HasControl() { return MainManager::Instance->b_ControllEnable; }

/// Enters the last area with so many yellow, blue, red and green gemstones.
inline void Arrive(TestGame& game, Gems gems) {
  if (Scene::Root().Find("Title")) game.PassTitle();
  MainManager& run = *MainManager::Instance;
  std::tie(run.YellowGem, run.BlueGem, run.RedGem, run.GreenGem) = std::tuple_cat(gems);
  PlayerBase::Instance->Debug_Inbinsible = true;
  game.EnterFloor(MainManager::kLastArea, 1);
}

/// Plays on from the arrival, through Vozo if she fights, until the Oblivex has appeared.
inline void EarnOblivex(TestGame& game) {
  Await(game, HasControl);
  const Ref<Object> boss = MainManager::FindTag("Boss_Area5");
  if (!boss) return;
  const Ref<EnemyBase> vozo = boss->Require<EnemyBase>();
  Await(
      game,
      [&] {
        vozo->Damage({.DamagePopPos = vozo->Position(), .SetDamagePoint = vozo->EnemyLife + 1});
        return vozo->isDestroy;
      },
      120);
  game.RunSeconds(5);
}

/// Makes her bow the Oblivex, then jumps, charges and looses it with the finger.
inline void FireFinalShot(TestGame& game) {
  PlayerBase::Instance->RapidMods->rapidbullettype = WeaponMods::RapidBulletType::R_Oblivex;
  if (PlayerBase::Instance->b_Grounded) game.Tap();
  game.RunSeconds(0.3f);
  game.Press(TestGame::Field());
  Await(game, [] { return PlayerBase::Instance->i_ChargeLv > 0; });
  game.Release();
}

inline void AwaitStaffRoll(TestGame& game) {
  Await(game, [] { return static_cast<bool>(MainManager::FindTag("EndRollCameraTarget")); });
}

}  // namespace Story
