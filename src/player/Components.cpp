#include "Game.h"
#include "platform/scene/Schema.h"

void RegisterPlayer(ComponentRegistry& registry) { registry.Add<>(); }
