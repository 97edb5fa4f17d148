#pragma once

#include "core/MainManager.h"
#include "platform/Engine.h"

// Each folder of the game lists its own components.
void RegisterCore(ComponentRegistry& registry);
void RegisterPlayer(ComponentRegistry& registry);
void RegisterEnemies(ComponentRegistry& registry);
void RegisterBosses(ComponentRegistry& registry);
void RegisterWorld(ComponentRegistry& registry);
void RegisterInterface(ComponentRegistry& registry);

/// The game's share of an engine's set-up: its scene, its components and its build mode. A host adds the rest.
EngineSetup GameSetup(MainManager::BuildMode mode);
