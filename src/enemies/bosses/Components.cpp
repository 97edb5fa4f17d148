/*
 * Adds the component types of the boss fights to the given registry: first the explosion and the
 * gage, then the template and the five area bosses.
 */
#include "Game.h"
#include "enemies/bosses/AreaBossTemplate.h"
#include "enemies/bosses/BossExplosion.h"
#include "enemies/bosses/BossGage.h"
#include "enemies/bosses/area1/Area1Boss.h"
#include "enemies/bosses/area2/Area2Boss.h"
#include "enemies/bosses/area3/Area3Boss.h"
#include "enemies/bosses/area4/Area4Boss.h"
#include "enemies/bosses/area5/Area5Boss.h"
#include "platform/scene/Schema.h"

void RegisterBosses(ComponentRegistry& registry) {
  registry.Add<BossExplosion, BossGage>();
  registry.Add<AreaBossTemplate, Area1Boss, Area2Boss, Area3Boss, Area4Boss, Area5Boss>();
}
