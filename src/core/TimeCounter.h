#pragma once

#include "platform/scene/Component.h"

class UiText;

/// Shows the run clock or the boss clock, once it has begun.
class TimeCounter : public Component {
 public:
  enum class CountTarget { GameTime, BossTime };

  CountTarget counttarget = CountTarget::GameTime;

  static void Describe(Schema<TimeCounter>& schema);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<UiText> text;
};
