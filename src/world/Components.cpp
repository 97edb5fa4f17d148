#include "Game.h"
#include "platform/scene/Schema.h"

void RegisterWorld(ComponentRegistry& registry) { registry.Add<>(); }
