/*
 * Moves the separate parts of a boss between their default places and the places of a form. Fold
 * records the defaults and sets the first targets, Form sets later ones, and each Step brings the
 * parts one frame nearer to whatever movingmode selects.
 */
#include "enemies/bosses/BossRig.h"

#include "core/EffectManager.h"
#include "enemies/bosses/BossFight.h"
#include "platform/scene/Schema.h"

void BossRig::Describe(Schema<BossRig>& schema) {
  schema.Field("BossParts", &BossRig::BossParts)
      .Field("PartsMoveSpeed", &BossRig::PartsMoveSpeed)
      .Method("ReadyMotionCoroutine", &BossRig::ReadyMotionCoroutine)
      .Method("DestroyMove", &BossRig::DestroyMove);
}

Routine BossRig::ReadyMotionCoroutine() {
  Collect();
  co_await BossFight::Unfold();
}

void BossRig::Fold(Vec2 origin, std::initializer_list<Vec2> offsets) {
  for (const Ref<Object> part : BossParts) {
    // Entries are appended, so Fold is for one call, made while the parts stand where their
    // defaults should be.
    PartsDefaultPos.push_back(part->Position());
    PartsDefaultRotate.push_back(part->Angle());
  }
  PartsTargetRotate = PartsDefaultRotate;
  // Form overwrites the whole target list, so it has to run before the offsets are put in.
  Form({});
  size_t part = 0;
  for (const Vec2 offset : offsets) PartsMoveTargetPos.at(part++) = origin + offset;
}

void BossRig::Form(std::initializer_list<Place> places) {
  // Starting from the defaults means that a part not named goes home instead of keeping its place
  // in the previous form.
  PartsMoveTargetPos = PartsDefaultPos;
  for (const Place& place : places) PartsMoveTargetPos.at(place.Part) = place.Position;
  movingmode = MovingMode::Position;
}

void BossRig::Step() {
  if (movingmode == MovingMode::Position) {
    Parts_Move();
    PartsRotate();
  } else {
    Parts_Collect();
    PartsRotate_Default();
  }
}

void BossRig::MoveTo(const std::vector<Vec2>& positions) {
  // The hinged parts, last in the list, are not moved: of 8 parts with 2 hinged, 0 to 5 are.
  // TurnTo still turns all 8.
  for (int i = 0; i < std::ssize(BossParts) - HingedParts; ++i) {
    Object& part = *BossParts[i];
    part.SetPosition(MoveToward(part.Position(), positions[i], PartsMoveSpeed * Time::Delta()));
  }
}

void BossRig::TurnTo(const std::vector<float>& angles) {
  for (size_t i = 0; i < BossParts.size(); ++i) {
    Object& part = *BossParts[i];
    // Here the speed is a share of the remaining angle, not a fixed step: a speed of 5 over 0.02 s
    // turns a part by a tenth of what is left.
    part.SetAngle(LerpAngle(part.Angle(), angles[i], PartsMoveSpeed * Time::Delta()));
  }
}

void BossRig::Shatter(const std::vector<Ref<Object>>& parts, float burstSize) {
  // Part 0 is passed over: it neither bursts nor disappears.
  for (size_t i = 1; i < parts.size(); ++i) {
    EffectManager::Instance->Explosion1Emit(parts[i]->Position(), 3, burstSize, kWhite);
    parts[i]->SetActive(false);
  }
}
