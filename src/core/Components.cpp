#include "Game.h"
#include "platform/scene/Schema.h"

void RegisterCore(ComponentRegistry& registry) { registry.Add<>(); }
