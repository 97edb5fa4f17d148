#pragma once

#include "platform/scene/Component.h"

class EnemyBase;

/// Stays where it is and hurts on contact.
class Enemy_Template : public Component {
 public:
  enum class EnemyType { PatternA, PatternB };

  /// Drawn at random; both behave alike.
  EnemyType enemytype = EnemyType::PatternA;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<EnemyBase> enemybase;
};
