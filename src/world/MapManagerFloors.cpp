/*
 * Builds the floors of a run from a card and the run's area and floor counters. MapInstance does
 * the first half at once: it clears the old floor, fills the enemy lists, settles the size and
 * places the map. BuildFloor then waits for the frame's end, furnishes the map, readies the player
 * and charges the teleport fee, and one frame end later OpenFloor starts music, background and
 * time. The enemy lists and mapsize are members that the later steps read, so they must be set
 * before the map is drawn and furnished.
 */
#include "core/BGMPool.h"
#include "core/FlyTextCanvas.h"
#include "core/FrameRateChecker.h"
#include "core/MainManager.h"
#include "core/ObjectPool.h"
#include "core/SceneChangeEffect.h"
#include "core/SoundPool.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBulletPool.h"
#include "enemies/EnemyManager.h"
#include "platform/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteIndex.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Scene.h"
#include "player/ItemManager.h"
#include "player/PlayerBase.h"
#include "ui/AccsessUI.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "world/AccsessObject.h"
#include "world/BGSetter.h"
#include "world/FloorFurnisher.h"
#include "world/MapManager.h"
#include "world/story/EventManager.h"

namespace {

using MapSize = MapManager::MapSize;

// In the trial, an area above this one still draws its map from this area's folder, but BuildFloor
// puts up the closing card instead of furnishing it.
constexpr int kLastTrialArea = 2;
constexpr int kLastMeleeOnlyFloor = 2;

struct AreaMood {
  const char* Music;
  const char* Intro;
  Color Motes;
};

// Entry 0 belongs to area 1. Only normal floors read the table, so the last area has no entry.
constexpr std::array<AreaMood, MainManager::kLastArea - 1> kAreaMoods{{
    {"Area1", "", {0.8f, 1, 0.8f, 1}},
    {"Area2_Main", "Area2_Intro", {1, 0.8f, 0.8f, 1}},
    {"Area3_Main", "Area3_Intro", {0.8f, 0.8f, 1, 1}},
    {"Area4", "", {0.8f, 0.8f, 0.9f, 1}},
}};

constexpr Color kLastAreaMotes{1, 0.7f, 1, 1};

/// The first area has no towers and no large maps.
MapSize SizeInArea(MapSize size, int area) {
  // In area 1, Tower and Large both become Mid, while the other sizes pass through. From area 2
  // on, nothing changes.
  if (area > 1 || (size != MapSize::Tower && size != MapSize::Large)) return size;
  Log::Debug(NameOf(size), "を引いたのでMidにした");
  return MapSize::Mid;
}

// A place is a position in the family's folder. {0, 0} adds the first kind twice, and place 3
// needs a folder of at least four kinds; a shorter one throws instead of reading past the end.
void AddKinds(MapManager::TemplateList& kinds, const MapManager::TemplateList& family,
              std::initializer_list<size_t> places) {
  for (const size_t place : places) {
    if (place >= family.size()) throw ContentError(Concat("an enemy folder holds ", family.size(), " kinds, too few"));
    kinds.push_back(family[place]);
  }
}

/// Takes away what is left of the last floor's fight, and fills the quiver and the shields.
void ReadyForFight(bool normalFloor) {
  ItemManager::Instance->DropItemAllDelete();
  AccsessUI::Instance->accsesspriority = AccsessUI::AccsessPriority::All;
  ObjectPool::instance->AllPooling();

  PlayerBase& player = *PlayerBase::Instance;
  player.ArrowMaxReload();
  player.ShieldMaxCharge();
  player.KickCriticalCount = 0;

  EnemyBulletPool::Instance->AllPooling(true);
  MainUI::Instance->AreaCountReload();
  if (normalFloor) player.PlayerMakerPOP();
}

/// Never the last one.
void TakeLifeAsFee(PlayerBase& player) {
  // Three lives become two and two become one, but a single life is spared and no deduction is
  // shown.
  if (player.PlayerLife >= 2) {
    --player.PlayerLife;
    FlyTextCanvas::Instance->FlyTextPop("LIFE-1", kRed, 3);
    player.LifeIconReload();
    SoundPool::Instance->PlaySound("BlockExplosion3", 0, 1.1f);
    SceneChangeEffect::Instance->ScreenFlash(kRed);
  }
  // Tested after the deduction, so it runs both when two lives have just become one and when the
  // only life was spared.
  if (player.PlayerLife == 1) player.Life1SE_v();
}

// Runs on arrival, because a player who is short of energy is also penalised on the new floor's
// teleporter. Energy equal to the fee is enough and leaves 0; with less, the energy stays
// untouched and a life is charged instead.
void ChargeTeleportFee(AccsessObject& nextTeleporter) {
  PlayerBase& player = *PlayerBase::Instance;
  const int fee = AccsessObject::kTeleportFee - player.TeleportCostReduce;
  if (player.TeleportEnergy >= fee) {
    player.TeleportEnergy -= fee;
  } else {
    TakeLifeAsFee(player);
    nextTeleporter.BossTeleportNoActive();
  }
  player.TeleportEnergyReload();
}

}  // namespace

// With BossFloor at 7, floor 7 of any area is not normal, and in the last area no floor is.
bool MapManager::IsNormalFloor() const {
  return MainManager::Instance->FloorCount != BossFloor && MainManager::Instance->AreaCount < MainManager::kLastArea;
}

void MapManager::ExpectFloor() const {
  const int area = MainManager::Instance->AreaCount;
  std::vector<Asset<Sprite>> sprites;
  for (const std::string& layer : BGSetter::AreaLayers(area)) sprites.push_back(BGSetter::LayerPicture(layer));

  // The area's maps are built from its own folder of terrain, and a boss's hall from its own pictures.
  std::vector<std::string> patterns{Concat("Terrain/Area", area, "/*")};
  // The last area is never normal, so it expects these pictures on each of its floors, and the
  // next pattern's as well.
  if (!IsNormalFloor()) patterns.push_back(Concat("Sprite/BossHall/Area", area, "*"));
  if (area == MainManager::kLastArea) patterns.emplace_back("Sprite/BossHall/TimeMachine/*");
  for (const std::string& pattern : patterns) {
    for (Asset<Sprite>& sprite : Resources::LoadMatching<Sprite>(pattern)) sprites.push_back(std::move(sprite));
  }
  // The list stands until PlaceMap hands over an empty one.
  SpriteIndex::Current().Expect(std::move(sprites));
}

// Everything up to the map's placing happens within this call; only the furnishing and opening are
// left to the routine.
void MapManager::MapInstance(const FloorParameters& card) {
  TakeOverTheBuild();
  MainUI::Instance->LoadingIconSet(true);
  PlayerBase::Instance->RB2D->Velocity = {};
  PlayerBase::Instance->SetFlipped(false);
  ClearOccupants();
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Normal;
  MainManager::Instance->AddRarityLv = card.RarityAdd;

  AreaSmallEnemyListGet();
  AreaLargeEnemyListGet();
  // DrawFloorMap makes its folder name from mapsize, so the size has to be settled first.
  mapsize = SizeInArea(card.MapSize, MainManager::Instance->AreaCount);
  PlayerBase::Instance->MapEffect_Darkness(IsNormalFloor() && card.Darkness);
  PlaceMap(IsNormalFloor() ? DrawFloorMap() : BossMap(MainManager::Instance->AreaCount));
  Start(BuildFloor(card));
}

// A Mid floor of area 2 draws from "Map/Area2/Mid". A trial run in area 3 uses that same folder,
// since a map is placed even when the closing card follows. An empty folder throws, as there would
// be nothing to pick.
Asset<Template> MapManager::DrawFloorMap() const {
  const MainManager& run = *MainManager::Instance;
  const int area = run.IsTrial() ? std::min(run.AreaCount, kLastTrialArea) : run.AreaCount;
  const std::string folder = Concat("Map/Area", area, "/", NameOf(mapsize));
  Log::Debug(folder);

  const TemplateList maps = Resources::LoadAll<Template>(folder);
  if (maps.empty()) throw ContentError(Concat("the folder '", folder, "' holds no map"));
  for (const Asset<Template>& map : maps) Log::Debug("LoadMap:", map->Root->Name);
  Asset<Template> drawn = Random::Pick(maps);
  Log::Debug(drawn->Root->Name);
  return drawn;
}

// The card is taken by value: the routine goes on after MapInstance has returned, when the
// caller's card may be gone.
Routine MapManager::BuildFloor(FloorParameters card) {
  const OnFault lower([this] { isMapInstanting = false; });
  const WayOn::Hold leading("a floor's build");
  co_await EndOfFrame();
  if (MainManager::Instance->IsTrial() && MainManager::Instance->AreaCount > kLastTrialArea) {
    Scene::Spawn(Resources::Load<Template>("UI/ToBeContinuedObj"));
    co_return;
  }
  // Furnishing comes before the fee, which may have to act on the teleporter it returns.
  const Ref<AccsessObject> teleporter = FloorFurnisher(*this, card).Furnish();
  ReadyForFight(IsNormalFloor());
  ChargeTeleportFee(*teleporter);

  co_await EndOfFrame();
  OpenFloor();
}

void MapManager::OpenFloor() {
  EnemyManager::Instance->EnemyDestroyWait = true;
  FrameRateChecker::Instance->BossTimerReset();
  MainUI::Instance->LoadingIconSet(false);
  GameOverWindow::Instance->TimeCountEnabled = true;

  const int area = MainManager::Instance->AreaCount;
  // Other floors get no music from here, and their motes change only on the last area's first
  // floor.
  if (IsNormalFloor()) {
    const AreaMood& mood = kAreaMoods.at(area - 1);
    BGMPool::Instance->BGMStart(mood.Music, 0, false, 1, mood.Intro);
    BG_Particle->StartColor = mood.Motes;
  }
  BGSetter::Instance->ShowArea(area);
  if (area == MainManager::kLastArea && MainManager::Instance->FloorCount == 1) {
    EventManager::Instance->ReachTheArea5();
    BG_Particle->StartColor = kLastAreaMotes;
  }

  MainUI::Instance->CardIconChange(true);
  MainUI::Instance->SphereIconReload();
  // Until this point a new request would stop this build and take over from it.
  isMapInstanting = false;
  Time::SetScale(1);
}

void MapManager::AreaSmallEnemyListGet() {
  using Places = std::initializer_list<size_t>;
  const auto add = [this](Places melee, Places bullet, Places laser) {
    AddKinds(AreaSmallEnemyList, SmallEnemyList_Melee, melee);
    AddKinds(AreaSmallEnemyList, SmallEnemyList_Bullet, bullet);
    AddKinds(AreaSmallEnemyList, SmallEnemyList_Laser, laser);
  };
  const MainManager& run = *MainManager::Instance;
  // Cleared first, so that an area without a case below ends with an empty list and not with the
  // last floor's kinds.
  AreaSmallEnemyList.clear();
  switch (run.AreaCount) {
    case 1:
      add({0}, {}, {});
      // Floors 1 and 2 stop here with a single melee kind. Floor 3 goes on to add two bullet
      // kinds, and in the trial a laser kind too.
      if (run.FloorCount <= kLastMeleeOnlyFloor) return;
      add({}, {0, 2}, {});
      if (run.IsTrial()) add({}, {}, {0});
      return;
    case 2:
      // Six entries, two of them the same melee kind, which therefore has two chances in six.
      return add({0, 0}, {0, 2}, {0, 1});
    case 3:
      return add({0, 2}, {3, 4}, {0, 1, 2});
    case 4:
      return add({0, 1, 2}, {1, 3, 4}, {0, 1, 2, 3});
  }
}

// The places count within the LargeEnemy folder, so area 4 needs at least eight kinds there. As
// with the small enemies, an area without a case keeps an empty list.
void MapManager::AreaLargeEnemyListGet() {
  const auto add = [this](std::initializer_list<size_t> places) {
    AddKinds(AreaLargeEnemyList, LargeEnemyList, places);
  };
  AreaLargeEnemyList.clear();
  switch (MainManager::Instance->AreaCount) {
    case 1:
      return MainManager::Instance->IsTrial() ? add({0, 2}) : add({0});
    case 2:
      return add({1, 2});
    case 3:
      return add({2, 3, 4});
    case 4:
      return add({5, 6, 7});
  }
}
