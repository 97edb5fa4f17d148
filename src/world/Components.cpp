/*
 * Hands the component classes of the world and its story to the registry, in three calls that
 * differ only in the types they list.
 */
#include "Game.h"
#include "platform/scene/Schema.h"
#include "world/AccsessObject.h"
#include "world/BGSetter.h"
#include "world/MapManager.h"
#include "world/ObjectRader.h"
#include "world/TapStartRoot.h"
#include "world/TitleLogo.h"
#include "world/ToBeContinuedObj.h"
#include "world/TutorialSystem.h"
#include "world/map/MapLayout.h"
#include "world/map/MapPointMaker.h"
#include "world/story/BossLikeness.h"
#include "world/story/Closeup.h"
#include "world/story/EndRollCanvas.h"
#include "world/story/EventManager.h"
#include "world/story/Oblivex_Effect_Machine.h"
#include "world/story/Oblivex_Effect_Vozo.h"

// A new component needs both its header above and its name in one of these lists, because a
// template argument must be declared before it is used.
void RegisterWorld(ComponentRegistry& registry) {
  registry.Add<AccsessObject, BGSetter, MapLayout, MapManager, MapPointMaker, ObjectRader>();
  registry.Add<TapStartRoot, TitleLogo, ToBeContinuedObj, TutorialSystem>();
  registry.Add<BossLikeness, Closeup, EndRollCanvas, EventManager, Oblivex_Effect_Machine, Oblivex_Effect_Vozo>();
}
