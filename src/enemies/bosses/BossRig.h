#pragma once

#include <initializer_list>
#include <vector>

#include "platform/scene/Component.h"

/// The parts of a boss's body, which glide between their homes and the formations that its patterns set. A boss
/// holds it as `Rig`, with `BossParts`, their homes, targets and angles, `movingmode`, `PartsMoveSpeed`, `Parts_Move`,
/// `Parts_Collect` and `ReadyMotionCoroutine`.
class BossRig {
 public:
  enum class MovingMode {
    /// To the places and angles that the template gives them.
    Collect,
    /// To their targets.
    Position,
  };

  struct Place {
    int Part = 0;
    Vec2 Position;
  };

  static constexpr float kUsualSpeed = 6;

  /// Entry 0 is the centre. The four lists below run parallel to this one, and are in the world.
  std::vector<Ref<Object>> BossParts;
  std::vector<Vec2> PartsDefaultPos;
  std::vector<Vec2> PartsMoveTargetPos;
  std::vector<float> PartsDefaultRotate;
  std::vector<float> PartsTargetRotate;

  /// Units a second, and the rate at which the parts turn.
  float PartsMoveSpeed = kUsualSpeed;
  MovingMode movingmode = MovingMode::Position;

  /// How many parts at the end of the list ride on others, and so only turn.
  int HingedParts = 0;

  static void Describe(Schema<BossRig>& schema);

  /// For the boss's creation step: takes the homes, then folds the first parts to these offsets from `origin`.
  void Fold(Vec2 origin, std::initializer_list<Vec2> offsets);

  /// Sends these parts to points of the arena, and the others home.
  void Form(std::initializer_list<Place> places);
  void Collect() { movingmode = MovingMode::Collect; }

  /// Sends the parts back to their last formation.
  void KeepFormation() { movingmode = MovingMode::Position; }

  /// Unfolds the body.
  Routine ReadyMotionCoroutine();

  /// For a template's animation to call.
  void DestroyMove() { Collect(); }

  /// For the boss's physics step.
  void Step();

  /// Blows up and hides every part but the centre.
  void Shatter(float burstSize) { Shatter(BossParts, burstSize); }
  static void Shatter(const std::vector<Ref<Object>>& parts, float burstSize);

 private:
  void Parts_Move() { MoveTo(PartsMoveTargetPos); }
  void Parts_Collect() { MoveTo(PartsDefaultPos); }
  void PartsRotate() { TurnTo(PartsTargetRotate); }
  void PartsRotate_Default() { TurnTo(PartsDefaultRotate); }

  void MoveTo(const std::vector<Vec2>& positions);
  void TurnTo(const std::vector<float>& angles);
};
