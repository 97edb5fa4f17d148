#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// The story: the arrival in area 5, the final shot, both endings and the staff roll.
class EventManager : public Component {
 public:
  static inline Singleton<EventManager> Instance;

  /// From the start of the staff roll to the run reset: the DavoDidav bonus needs no advert.
  bool OnEndrollAdSkip = false;

  /// Set by the skip control.
  bool StaffRollSkip = false;

  /// Vozo's ambush, which leads to the final battle with every gemstone held, and to Zeza's fall without.
  void ReachTheArea5();

  /// The time machine wakes, and the Oblivex appears before it.
  static void DropOblivex();

  /// The final shot, which starts the ending that the gemstones have earned.
  void Oblivex_ShotEvent();
  void BadEnd();
  void TrueEnd();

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
