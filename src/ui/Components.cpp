#include "Game.h"
#include "platform/scene/Schema.h"

void RegisterInterface(ComponentRegistry& registry) { registry.Add<>(); }
