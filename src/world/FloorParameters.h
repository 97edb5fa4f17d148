#pragma once

#include "world/MapManager.h"

/// What a tarot card asks of the next floor.
struct FloorParameters {
  MapManager::MapSize MapSize = MapManager::MapSize::Mid;

  /// Gold pickups of each small enemy; a large one drops five times as many.
  int GoldAdd = 1;

  /// Before the area's own additions and minimum.
  int EnemyCount_S = 0;

  /// 0 rolls for one, and below 0 there is none.
  int EnemyCount_L = 0;
  int BoxAdd = 0;
  int Lv2BoxAdd = 0;
  int RarityAdd = 0;
  bool ShopPop = false;
  bool LifeShopPop = false;
  bool LifeDrop = false;
  int LifeDropLv = 1;
  bool EnergyShop = false;
  bool GachaPop = false;
  bool GachaLv2 = false;
  bool Darkness = false;
};
