#pragma once

#include <exception>
#include <functional>

#include "platform/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Faults.h"

/// Held by a routine that has something to undo if a fault ends it before its own end does: a fault that a routine
/// meets, or one of a routine that it awaits, unwinds it as a thrown exception would. A routine that is stopped does
/// not count. Faults are counted from where the routine was last resumed, so that one which a fallback starts, and
/// which first runs as the fault before it unwinds, still undoes what it owes when a fault of its own ends it.
class OnFault {
 public:
  explicit OnFault(std::function<void()> undo) : Undo(std::move(undo)) {}
  OnFault(const OnFault&) = delete;
  OnFault& operator=(const OnFault&) = delete;

  ~OnFault() {
    if (std::uncaught_exceptions() <= Routine::FaultsOnEntry()) return;
    try {
      const Faults::Picking picking({.What = FaultPlace::Kind::Fallback, .Name = "a fallback"});
      Undo();
    } catch (const std::exception& fault) {
      // The fault that is already on its way is the one to report.
      Log::Fault("a second fault, while undoing what a routine left: ", fault.what());
    } catch (...) {
      Log::Fault("a second fault, while undoing what a routine left");
    }
  }

 private:
  std::function<void()> Undo;
};
