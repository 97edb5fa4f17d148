#include "Game.h"
#include "platform/scene/Schema.h"
#include "world/AccsessObject.h"
#include "world/BGSetter.h"
#include "world/EventManager.h"
#include "world/MapManager.h"
#include "world/ObjectRader.h"
#include "world/TapStartRoot.h"
#include "world/TitleLogo.h"
#include "world/ToBeContinuedObj.h"
#include "world/TutorialSystem.h"
#include "world/map/MapLayout.h"
#include "world/map/MapPointMaker.h"

void RegisterWorld(ComponentRegistry& registry) {
  registry.Add<AccsessObject, BGSetter, MapLayout, MapManager, MapPointMaker, ObjectRader>();
  registry.Add<EventManager, TapStartRoot, TitleLogo, ToBeContinuedObj, TutorialSystem>();
}
