/*
 * On its first frame the effect moves itself under MapObjPool, because the bad ending spawns it
 * without a parent.
 */
#include "world/story/Oblivex_Effect_Machine.h"

#include "core/MainManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"

void Oblivex_Effect_Machine::Describe(Schema<Oblivex_Effect_Machine>& schema) {
  schema.Field("ParticleList", &Oblivex_Effect_Machine::ParticleList);
}

void Oblivex_Effect_Machine::OnFirstFrame() { Self().SetParent(MainManager::Instance->MapObjPool); }
