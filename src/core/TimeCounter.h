#pragma once

#include "platform/scene/Component.h"

class UiText;

/// Shows the run clock or the boss clock, once it has begun, together with whatever hangs under its text.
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
