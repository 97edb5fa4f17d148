#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class ParticleSystem;
struct FloorParameters;

/// Builds every map: the floors of a run, the home base, the training arena and the staff roll's.
class MapManager : public Component {
 public:
  /// A member's name is also the folder of an area's maps of that size.
  enum class MapSize { Small, Mid, Large, Tower, Boss, Base };

  using TemplateList = std::vector<Asset<Template>>;

  static inline Singleton<MapManager> Instance;

  /// Keeps the scene's own "InstantMap" in place of the home base, for trying a map out.
  bool MapTestMode = false;
  int BossFloor = 7;
  Ref<ParticleSystem> BG_Particle;

  /// From the call that asks for a map until that map is ready.
  bool isMapInstanting = false;
  MapSize mapsize = MapSize::Small;
  Ref<Object> InstantMap;

  Asset<Template> Teleporter;
  Asset<Template> BossTeleporter;
  Asset<Template> TreasureBox;
  Asset<Template> ShopObj;
  Asset<Template> GachaShopObj;
  Asset<Template> LifePotion;

  TemplateList SmallEnemyList_Melee;
  TemplateList SmallEnemyList_Bullet;
  TemplateList SmallEnemyList_Laser;
  TemplateList LargeEnemyList;

  /// The kinds that may appear on this floor. A kind that is listed twice is drawn twice as often.
  TemplateList AreaSmallEnemyList;
  TemplateList AreaLargeEnemyList;

  static void Describe(Schema<MapManager>& schema);

  /// Has the large pictures of the floor that the run's counters name loaded, one a frame, before it is built.
  void ExpectFloor() const;

  /// Builds the floor that the run's counters name, over the next two frame ends.
  void MapInstance(const FloorParameters& card);

  void TitleMapInstant();
  void StaffRollMapInstant();
  void BossTrainingSetup(int BossNum);

  void AreaSmallEnemyListGet();
  void AreaLargeEnemyListGet();

  /// A floor with field enemies and boxes: neither a boss's nor the last area.
  bool IsNormalFloor() const;

  /// Puts the boss of an area under the enemy parent.
  static Ref<Object> SpawnBoss(int area);

 private:
  void OnCreate() override;

  Routine BuildFloor(FloorParameters card);
  Routine BuildBase();
  Routine BuildStaffRollMap();
  Routine BuildTrainingArena(int boss);

  Asset<Template> DrawFloorMap() const;
  void OpenFloor();

  static Asset<Template> BossMap(int area);
  static void ClearOccupants();
  void PlaceMap(const Asset<Template>& map);

  /// A build that is still under way would place its map over the next one's: the next one takes over from it.
  void TakeOverTheBuild();
  void DestroyMap();
};
