#include "world/story/BossLikeness.h"

#include <algorithm>

#include "enemies/EnemyBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "player/LineConnector.h"

namespace {

bool Fights(const Object* part) {
  return part->Get<EnemyBase>() || std::any_of(part->Children().begin(), part->Children().end(), Fights);
}

/// Life displays, walls, and the chains that hold moving parts together.
bool IsBattleGear(const Object& part) {
  return part.Name == "EnemyUI" || part.HasTag("Ground") || part.Get<LineConnector>();
}

/// Pictures are copied whole, animations and all; of a part that fights, only its place is.
void Imitate(const Object& part, Object& parent) {
  if (IsBattleGear(part)) return;
  const Ref<Object> copy = Fights(&part) ? parent.AddChild(part.Name) : Scene::Copy(part, {}, 0, parent);
  copy->SetLocalPosition(part.LocalPosition());
  copy->SetLocalAngle(part.LocalAngle());
  copy->SetScale(part.Scale());
  if (!Fights(&part)) return;
  for (const Object* child : part.Children()) Imitate(*child, *copy);
}

}  // namespace

void BossLikeness::Describe(Schema<BossLikeness>& schema) { schema.Field("Boss", &BossLikeness::Boss); }

void BossLikeness::OnCreate() {
  Imitate(*Boss->Root->Require("PartsRoot"), Self());
  Require<SpriteRenderer>("PartsRoot/Center/Sphere")->Tint = kWhite;
}
