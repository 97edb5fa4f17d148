/*
 * Builds the home base, the staff roll's map and the training arena, and holds the steps that the
 * floor builds share. Each request takes over from a build in progress and starts a routine, which
 * waits for the frame's end, clears the occupants, swaps InstantMap and then places the player.
 * isMapInstanting goes up with the request and comes down when the map is ready, or through the
 * OnFault guard.
 */
#include "world/MapManager.h"

#include "core/BGMPool.h"
#include "core/MainManager.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteIndex.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Schema.h"
#include "player/PlayerBase.h"
#include "world/BGSetter.h"
#include "world/map/SpawnPoints.h"

namespace {

constexpr Color kBaseMotes{0.8f, 0.8f, 1, 1};
constexpr float kBaseMusicDelay = 1;
constexpr Vec2 kOutOfSight{10000, 10000};

}  // namespace

void MapManager::Describe(Schema<MapManager>& schema) {
  schema.Field("MapTestMode", &MapManager::MapTestMode).Field("BossFloor", &MapManager::BossFloor);
}

void MapManager::OnCreate() {
  if (!Instance.Claim(*this)) return;
  // The map that lies in the scene counts as the current one, so the first PlaceMap or DestroyMap
  // removes it like any other.
  InstantMap = Require("InstantMap");

  // AddKinds picks from these four lists by position, so the number and order of the templates in
  // a folder decide which enemies an area gets.
  SmallEnemyList_Melee = Resources::LoadAll<Template>("Enemy/SmallEnemy/Melee");
  SmallEnemyList_Bullet = Resources::LoadAll<Template>("Enemy/SmallEnemy/Bullet");
  SmallEnemyList_Laser = Resources::LoadAll<Template>("Enemy/SmallEnemy/Laser");
  LargeEnemyList = Resources::LoadAll<Template>("Enemy/LargeEnemy");

  Teleporter = Resources::Load<Template>("MapObj/MapObj_Teleporter");
  BossTeleporter = Resources::Load<Template>("MapObj/MapObj_BossTeleporter");
  TreasureBox = Resources::Load<Template>("MapObj/TreasureBox");
  ShopObj = Resources::Load<Template>("MapObj/MapObj_Shop");
  GachaShopObj = Resources::Load<Template>("MapObj/MapObj_GachaShop");
  LifePotion = Resources::Load<Template>("MapObj/LifeUp1");

  BG_Particle = MainManager::FindTag("BG_Particle1")->Require<ParticleSystem>();
}

// The flag tells whether a build is running. It is raised here at once, not in the routine, so
// there is no gap between the request and the routine's first step.
void MapManager::TakeOverTheBuild() {
  if (isMapInstanting) StopAllRoutines();
  isMapInstanting = true;
}

void MapManager::TitleMapInstant() {
  TakeOverTheBuild();
  if (MapTestMode) return;
  DestroyMap();
  Start(BuildBase());
}

Routine MapManager::BuildBase() {
  // Windows and events wait for the build to end.
  const OnFault lower([this] { isMapInstanting = false; });
  const WayOn::Hold leading("the base's build");
  co_await EndOfFrame();
  const Ref<PlayerBase> player = PlayerBase::Instance;
  player->RB2D->Velocity = {};
  ClearOccupants();
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;

  PlaceMap(Resources::Load<Template>("Map/Base/InstantMap"));
  player->MapEffect_Darkness(false);
  // The spawn points are read from InstantMap, so this has to come after PlaceMap.
  player->Self().SetPosition(SpawnPoints(*InstantMap, SpawnPoints::Kind::PlayerSpawn).TakeAny());
  Scene::Spawn(Teleporter,
               SpawnPoints(*InstantMap, SpawnPoints::Kind::ObjectSpawn).TakeAny() + SpawnPoints::kStallLift);
  BGSetter::Instance->BG_Setting("Base_BG1", "BlackBG", "Base_BG3", "Base_BG4");
  BG_Particle->StartColor = kBaseMotes;

  co_await EndOfFrame();
  // Releasing waits until the old map is dropped and the new one holds what it needs.
  Resources::ReleaseUnused();
  // The clock is set running here because the base may be asked for while the game is stopped. The
  // staff roll and the arena leave the time scale as it is.
  Time::SetScale(1);
  // The base counts as ready before the music's delay, so whatever waits for the flag is not held
  // up by that second.
  isMapInstanting = false;

  co_await WaitRealSeconds(kBaseMusicDelay);
  BGMPool::Instance->BGMStart("Home_Main", 0, false, 1, "Home_Intro");
}

void MapManager::StaffRollMapInstant() {
  TakeOverTheBuild();
  Start(BuildStaffRollMap());
}

Routine MapManager::BuildStaffRollMap() {
  const OnFault lower([this] { isMapInstanting = false; });
  const WayOn::Hold leading("the staff roll's build");
  isMapInstanting = true;
  co_await EndOfFrame();
  ClearOccupants();
  PlaceMap(Resources::Load<Template>("Map/EndRoll/InstantMap_EndRoll"));

  PlayerBase& player = *PlayerBase::Instance;
  player.MapEffect_Darkness(false);
  // The player is moved away rather than removed. Without gravity and velocity she stays there
  // instead of falling.
  player.Self().SetPosition(kOutOfSight);
  player.RB2D->GravityScale = 0;
  player.RB2D->Velocity = {};
  isMapInstanting = false;
}

void MapManager::BossTrainingSetup(int BossNum) {
  TakeOverTheBuild();
  Start(BuildTrainingArena(BossNum));
}

// The same number picks the arena and the boss. Both the player and the boss go in one frame end
// after the map.
Routine MapManager::BuildTrainingArena(int boss) {
  const OnFault lower([this] { isMapInstanting = false; });
  const WayOn::Hold leading("the arena's build");
  isMapInstanting = true;
  co_await EndOfFrame();
  ClearOccupants();
  PlaceMap(BossMap(boss));

  co_await EndOfFrame();
  PlayerBase& player = *PlayerBase::Instance;
  player.RB2D->Velocity = {};
  player.SetFlipped(false);
  // The spawn point is also kept as TeleportPos, so the two agree from the start.
  player.TeleportPos = SpawnPoints(*InstantMap, SpawnPoints::Kind::PlayerSpawn).TakeFirst();
  player.Self().SetPosition(player.TeleportPos);
  SpawnBoss(boss);
  isMapInstanting = false;
}

// Area 3 gives "Map/Boss/Area3Boss/InstantMap".
Asset<Template> MapManager::BossMap(int area) {
  const std::string path = Concat("Map/Boss/Area", area, "Boss/InstantMap");
  Log::Debug(path);
  return Resources::Load<Template>(path);
}

Ref<Object> MapManager::SpawnBoss(int area) {
  const Asset<Template> original = Resources::Load<Template>(Concat("Enemy/Boss/Boss_Area", area));
  const Ref<Object> boss = Scene::Spawn(original, EnemyManager::Instance->EnemyPool);
  boss->Name = "BossEnemy";
  return boss;
}

// These occupants are kept by other managers, so replacing the map does not cover them. Each build
// calls this before PlaceMap.
void MapManager::ClearOccupants() {
  EnemyManager::Instance->AllEnemyElased();
  MainManager::Instance->DropItemPoolReset();
  MainManager::Instance->MapObjPoolReset();
  MainManager::Instance->BoxPoolReset();
}

void MapManager::PlaceMap(const Asset<Template>& map) {
  // What the cards' window loaded ahead is now held by the map, if it was this one.
  SpriteIndex::Current().Expect({});
  DestroyMap();
  InstantMap = Scene::Spawn(map, Self());
  InstantMap->Name = "InstantMap";
}

// Clearing the reference makes a second call harmless: the title destroys the map at once, and
// PlaceMap then calls this again.
void MapManager::DestroyMap() {
  if (InstantMap) InstantMap->Destroy();
  InstantMap = nullptr;
}
