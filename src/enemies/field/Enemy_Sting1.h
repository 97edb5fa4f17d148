#pragma once

#include "platform/scene/Component.h"

class EnemyBase;

/// Dashes along its heading, rests, turns toward the player, and dashes again.
class Enemy_Sting1 : public Component {
 public:
  enum class MoveMode { Stop, Stop2, Dash, Rotate };

  MoveMode movemode = MoveMode::Stop;

  static void Describe(Schema<Enemy_Sting1>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Dash();
  void TurnToPlayer();

  /// Goes on to the next mode once the current one has lasted longer than that.
  bool LeaveAfter(float seconds, MoveMode next);

  Ref<EnemyBase> enemybase;

  /// The life bar and icons, which stay level while the body turns.
  Ref<Object> UIroot;

  /// A random delay, so that a swarm does not dash in step.
  float ActionStartTime = 1;
  double StartElapsed = 0;
  float NowSpeed = 0;
  float MaxSpeed = 1;
  float TargetRad = 0;

  /// Seconds in the current mode, and the length of a dash or a turn.
  double ActionTime = 0;
  float WaitingTime = 1;
};
