#include "Game.h"
#include "platform/scene/Schema.h"
#include "world/TapStartRoot.h"
#include "world/TitleLogo.h"
#include "world/ToBeContinuedObj.h"
#include "world/TutorialSystem.h"

void RegisterWorld(ComponentRegistry& registry) {
  registry.Add<TapStartRoot, TitleLogo, ToBeContinuedObj, TutorialSystem>();
}
