/*
 * Steers a game along the last stretch of the story, in the order arrival, boss, final shot, staff
 * roll. Each step waits on the game's own state, so a road that stalls throws instead of hanging.
 */
#include "support/Story.h"

#include "enemies/EnemyBase.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"

void Story::Arrive(TestGame& game, Gems gems) {
  if (Scene::Root().Find("Title")) game.PassTitle();
  MainManager& run = *MainManager::Instance;
  std::tie(run.YellowGem, run.BlueGem, run.RedGem, run.GreenGem) = std::tuple_cat(gems);
  PlayerBase::Instance->Debug_Inbinsible = true;
  game.EnterFloor(MainManager::kLastArea, 1);
}

void Story::EarnOblivex(TestGame& game) {
  game.Await("the arrival to end", TestGame::HasControl);
  const Ref<Object> boss = MainManager::FindTag("Boss_Area5");
  // No boss here means a road without the fight, and there is nothing to wait for.
  if (!boss) return;
  const Ref<EnemyBase> vozo = boss->Require<EnemyBase>();
  const auto strikeHerDown = [&] {
    // One more than her remaining life. Await repeats the blow before each frame until she counts
    // as destroyed.
    vozo->Damage({.DamagePopPos = vozo->Position(), .SetDamagePoint = vozo->EnemyLife + 1});
    return vozo->isDestroy;
  };
  game.Await("Vozo's defeat", strikeHerDown, 120);
  game.RunSeconds(5);
}

void Story::FireFinalShot(TestGame& game) {
  PlayerBase::Instance->RapidMods->rapidbullettype = WeaponMods::RapidBulletType::R_Oblivex;
  if (PlayerBase::Instance->b_Grounded) game.Tap();
  game.RunSeconds(0.3f);
  game.Press(TestGame::Field());
  // Letting go before the first charge level would loose an uncharged shot.
  game.Await("the charge", [] { return PlayerBase::Instance->i_ChargeLv > 0; });
  game.Release();
}

void Story::AwaitStaffRoll(TestGame& game) {
  game.Await("the staff roll", [] { return static_cast<bool>(MainManager::FindTag("EndRollCameraTarget")); });
}
