#include "Game.h"
#include "platform/scene/Schema.h"

void RegisterBosses(ComponentRegistry& registry) { registry.Add<>(); }
