#pragma once

#include <exception>
#include <functional>

#include "platform/Log.h"

/// Held by a routine that has something to undo if a fault ends it before its own end does: a fault that a routine
/// meets, or one of a routine that it awaits, unwinds it as a thrown exception would. A routine that is stopped does
/// not count.
class OnFault {
 public:
  explicit OnFault(std::function<void()> undo) : Undo(std::move(undo)) {}
  OnFault(const OnFault&) = delete;
  OnFault& operator=(const OnFault&) = delete;

  ~OnFault() {
    if (std::uncaught_exceptions() <= Before) return;
    try {
      Undo();
    } catch (...) {
      // The fault that is already on its way is the one to report.
      Log::Fault("a second fault, while undoing what a routine left");
    }
  }

 private:
  std::function<void()> Undo;
  int Before = std::uncaught_exceptions();
};
