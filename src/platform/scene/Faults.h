#pragma once

#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "platform/Service.h"

class Component;

/// What becomes of an exception that escapes a component's step or routine. Unless the engine is told to contain them,
/// it goes on up and ends the frame: the tests and the develop build count every fault as a failure. A game that has
/// shipped contains it instead: it is written once to the debug log with its object and component, that step or
/// routine ends, and the game goes on.
class Faults : public Service<Faults> {
 public:
  explicit Faults(bool contain) : Contains(contain) {}

  /// Runs one step of a component, such as its frame step or a press on it.
  template <class Step>
  void Guard(const Component& component, std::string_view step, Step&& run) {
    if (!Contains) return run();
    try {
      run();
    } catch (...) {
      Contain(component, step, std::current_exception());
    }
  }

  /// Guards each step that it is then given on its own, under one name: a step that fails keeps none after it from
  /// being taken.
  auto StepByStep(const Component& component, std::string_view steps) {
    return [this, &component, steps](auto&& run) { Guard(component, steps, run); };
  }

  /// Writes down a fault that has ended a step or routine, or throws it on.
  void Contain(const Component& component, std::string_view step, const std::exception_ptr& fault);

 private:
  bool Contains;

  /// By component, step and fault: a fault that comes every frame is written once.
  std::set<std::string, std::less<>> Written;
};
