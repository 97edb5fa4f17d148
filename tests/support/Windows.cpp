/*
 * Finds bag slots and walks the windows at the end of a run, waiting out their movement so that
 * the next press lands.
 */
#include "support/Windows.h"

#include "platform/widgets/Ui.h"
#include "player/PlayerBase.h"
#include "ui/GameOverWindow.h"

Vec2 Windows::BagSlot(int index) { return Ui::ScreenRect(*TestGame::At(kBagSlots)->Children().at(index)).Centre(); }

void Windows::CountALongRun() {
  GameOverWindow& results = *GameOverWindow::Instance;
  // A clock that rounded up would show twenty minutes here.
  results.Count_GameTime = 1199.999f;
  results.Count_DestroyEnemy = 187;
  results.Count_Damage = 1204518;
  results.Count_DamageTaken = 19;
  results.Count_GetGold = 8450;
  results.Count_GetTE = 512;
  results.Count_WeaponGet = 94;
}

void Windows::Fall(TestGame& game) {
  PlayerBase::Instance->PlayerLife = 0;
  PlayerBase::Instance->GameOver(false);
  // Either window may follow a fall, so the wait ends with whichever comes first.
  game.Await("a window after the fall", [] { return IsShown(kResultsClose) || IsShown(kContinueYes); });
  game.RunSeconds(0.7f);
}

void Windows::CloseResults(TestGame& game) {
  game.Hold(kResultsClose);
  game.RunSeconds(0.4f);
}
