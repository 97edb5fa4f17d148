/*
 * Plays a timed effect in three stages of five seconds, then destroys its own object.
 */
#include "world/story/Oblivex_Effect_Vozo.h"

#include "core/MainManager.h"
#include "enemies/EnemyManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"

namespace {

constexpr size_t kStreams = 3;
constexpr int kBurstParticles = 200;
constexpr float kStageSeconds = 5;

}  // namespace

void Oblivex_Effect_Vozo::Describe(Schema<Oblivex_Effect_Vozo>& schema) {
  // Play reads the entry at index kStreams, so a list of three is refused and four is the least
  // that passes.
  schema.Field("ParticleList", &Oblivex_Effect_Vozo::ParticleList).Check([](const Oblivex_Effect_Vozo& effect) {
    if (effect.ParticleList.size() <= kStreams) throw ContentError("ParticleList needs three streams and a burst");
  });
}

void Oblivex_Effect_Vozo::OnFirstFrame() {
  Self().SetParent(MainManager::Instance->MapObjPool);
  Start(Play());
}

Routine Oblivex_Effect_Vozo::Play() {
  // The boss is about to be removed, which must not count as clearing a floor.
  EnemyManager::Instance->EnemyDestroyWait = false;
  co_await WaitSeconds(kStageSeconds);
  // Five seconds in, the streams stop emitting; the burst follows at ten seconds and the object
  // goes at fifteen, which leaves the burst's particles one stage to be seen.
  for (size_t stream = 0; stream < kStreams; ++stream) ParticleList[stream]->Emitting = false;
  co_await WaitSeconds(kStageSeconds);
  ParticleList[kStreams]->Emit(kBurstParticles);
  co_await WaitSeconds(kStageSeconds);
  Self().Destroy();
}
