#pragma once

#include <map>
#include <string>

#include "platform/prefs/MemoryStorage.h"

/// What must hold whatever the fingers do. A check that fails throws `std::runtime_error`.
class Referee {
 public:
  /// After every frame.
  void Check();

  /// That the files hold all the progress made, should the power fail now.
  void CheckSave(MemoryStorage files) const;

  /// Whether the archer answers to a touch, with time running and nothing over her.
  static bool IsInPlay();

 private:
  void CheckProgress();
  void CheckWindows();

  /// By the key under which each is saved.
  std::map<std::string_view, int> Progress;
  bool WasRunningUnderWindow = false;
};
