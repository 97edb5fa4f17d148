#include "Game.h"
#include "platform/scene/Schema.h"

void RegisterEnemies(ComponentRegistry& registry) { registry.Add<>(); }
