#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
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
  void CheckEarnings();

  /// The run as the last frame left it.
  struct Run {
    int Area = 1;
    int Floor = 0;
    int64_t Energy = 0;
    int64_t DavoDidav = 0;
    std::array<int, 4> Gems{};
    bool Pays = false;
  };
  std::optional<Run> Last;

  /// DavoDidav as the run began: a run's end pays what it earned into it, once.
  int64_t DavoDidavAtStart = -1;
  Run Earnings;

  /// By the key under which each is saved.
  std::map<std::string_view, int> Progress;
  bool WasRunningUnderWindow = false;
};
