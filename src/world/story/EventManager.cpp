/*
 * Starts the story's routines; after the final shot, the gemstones held choose between the two
 * endings.
 */
#include "world/story/EventManager.h"

#include "core/MainManager.h"
#include "enemies/EnemyManager.h"
#include "platform/Log.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"

void EventManager::EventSet() {
  MainUI::Instance->MainUI_Enabled(false);
  MainManager::Instance->SetControl(false);
}

void EventManager::ReachTheArea5() {
  EventSet();
  // The map has no enemies, and must not count as cleared.
  EnemyManager::Instance->EnemyDestroyWait = false;
  Start(ReachTheArea5Coroutine());
}

void EventManager::Oblivex_ShotEvent() {
  FinalShotFired = true;
  EventSet();
  RunEnd::StopClock();
  if (MainManager::Instance->HoldsEveryGem()) {
    Start(TrueEndCoroutine());
  } else {
    BadEnd();
  }
}

// Starts the ending alone: the FinalShotFired flag, EventSet and the stopped clock come from
// Oblivex_ShotEvent, so a direct caller has none of them.
void EventManager::BadEnd() {
  Log::Debug("Oblivex Bad");
  Start(BadEndCoroutine());
}

void EventManager::TrueEnd() { Start(TrueEndCoroutine()); }
