#include "ui/RunEnd.h"

#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/WayOn.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Faults.h"
#include "ui/ContinueWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/TierUIRoot.h"
#include "world/MapManager.h"
#include "world/story/EventManager.h"

namespace RunEnd {

void StopClock() {
  GameOverWindow::Instance->TimeCountEnabled = false;
  GameOverWindow::Instance->TimeFloatToString();
}

Routine RebuildBase() {
  // The reset runs a frame later, so its map build has yet to begin.
  MainManager::Instance->TitleReset();
  while (!MapManager::Instance->isMapInstanting) co_await NextFrame();
  while (MapManager::Instance->isMapInstanting) co_await NextFrame();
}

Routine ReturnToBase(std::string title) {
  const WayOn::Hold returning("the way home");
  TierUIRoot::Instance->Owe();
  // From here on what the run earned is owed, and paid by any road home.
  EventManager::Instance->FinalShotFired = false;
  StopClock();
  co_await SceneChangeEffect::Instance->Cover(false);

  GameOverWindow::Instance->GameOverWindow_Enabled(title);
  MainUI::Instance->MainUI_Enabled(true);
  while (GameOverWindow::Instance->WindowElaseWaiting) co_await NextFrame();

  co_await RebuildBase();
  SceneChangeEffect::Instance->EffectEnd = true;
}

Routine Finish(std::string title) {
  const OnFault cutShort(CutShort);
  co_await ReturnToBase(std::move(title));
  MainManager::Instance->SetControl(true);
}

void StartFinish(std::string title) { GameOverWindow::Instance->Start(Finish(std::move(title))); }

namespace {

Routine StartingOver() {
  // Should the base not stand, the last line starts over once more.
  const OnFault giveBack(WayOn::GiveBackTheField);
  const WayOn::Hold rebuilding("the start over");
  MainManager::Instance->SetControl(false);
  co_await RebuildBase();
  MainManager::ReturnControl();
}

}  // namespace

void StartOver() {
  // Each on its own: what is paid, and the way to the base, must not hang on a window that cannot close.
  const auto step = Faults::Current().StepByStep(*GameOverWindow::Instance, "its start over");
  step([] {
    TierUIRoot::Instance->Ends();
    TierUIRoot::Instance->PayWhatIsOwed();
  });
  step([] { GameOverWindow::Instance->Dismiss(); });
  step([] { ContinueWindow::Instance->Dismiss(); });
  step([] { GameOverWindow::Instance->Start(StartingOver()); });
}

void CutShort() {
  if (!TierUIRoot::Instance->IsEnding()) TierUIRoot::Instance->Owe();
  // Whatever a fault kept up goes with the run: the base is not rebuilt under it.
  WayOn::PutAwayWindows();
  StartOver();
}

}  // namespace RunEnd
