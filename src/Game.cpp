#include "Game.h"

EngineSetup GameSetup(MainManager::BuildMode mode) {
  MainManager::isResetEnabled = true;

  EngineSetup setup;
  setup.ScenePath = "Scene/Main";
  setup.RegisterComponents = [](ComponentRegistry& registry) {
    RegisterCore(registry);
    RegisterPlayer(registry);
    RegisterEnemies(registry);
    RegisterBosses(registry);
    RegisterWorld(registry);
    RegisterInterface(registry);
  };
  setup.PrepareScene = [mode](Object& root) { root.Require<MainManager>("MainManager")->SetBuildMode(mode); };

  // A player's game outlives a fault; a developer's stops at it, and checks each picture too.
  setup.ContainFaults = mode != MainManager::BuildMode::Develop;
  setup.CheckPictures = mode == MainManager::BuildMode::Develop;
  return setup;
}
