#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// The story: the arrival in area 5, the final shot, both endings and the staff roll.
class EventManager : public Component {
 public:
  static inline Singleton<EventManager> Instance;

  /// The results' titles after each ending.
  static constexpr std::string_view kBadEndTitle = "Oblive\nContinue";
  static constexpr std::string_view kRollTitle = "GlimmerHaven";

  /// From the start of the staff roll to the run reset: the DavoDidav bonus needs no advert.
  bool OnEndrollAdSkip = false;

  /// Set by the skip control.
  bool StaffRollSkip = false;

  /// From the final shot until its run's end owes what the run earned: the run can only go on to its ending.
  bool FinalShotFired = false;

  /// Vozo's ambush, which leads to the final battle with every gemstone held, and to Zeza's fall without.
  void ReachTheArea5();

  /// The time machine wakes, and the Oblivex appears before it.
  static void DropOblivex();

  /// The final shot, which starts the ending that the gemstones have earned.
  void Oblivex_ShotEvent();
  void BadEnd();
  void TrueEnd();

  /// Where the ending leads, for a run that a fault has left with nothing to take it there: after the true one the
  /// roll counts as seen, with its bonus, and either goes to its results and home.
  void GoOnToTheEnd();

  /// Hides the in-run canvas and takes control from the player.
  static void EventSet();
  static Wait WaitTime(float SetTime) { return WaitSeconds(SetTime); }

 private:
  void OnCreate() override { Instance.Claim(*this); }

  // Arrival.cpp.
  Routine ReachTheArea5Coroutine();

  // Endings.cpp.
  Routine BadEndCoroutine();
  Routine TrueEndCoroutine();

  // StaffRoll.cpp.
  Routine StaffRoll();
  Routine StaffRollEnd();
  /// The roll has been seen, and later ones may be skipped.
  static void CountTheStaffRoll();
};
