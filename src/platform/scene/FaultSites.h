#pragma once

/// The places where a fault can be made on purpose, so that a test sees the game outlive it as it would a bug's: each
/// use of a reference, and each resumption of a routine. None faults unless a `FaultMaker` has picked the step that
/// is running (see `Faults`); the game as shipped has none.
class FaultSites {
 public:
  static bool Armed() { return Left >= 0; }

  /// Counts a site off, and throws a `MadeFault` at the one that was picked.
  static void Pass() {
    if (Left-- == 0) Fault();
  }

 private:
  friend class Faults;

  [[noreturn]] static void Fault();

  /// The sites still to pass before the one that faults, or -1.
  static inline int Left = -1;
};
