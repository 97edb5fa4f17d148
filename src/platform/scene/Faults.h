#pragma once

#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Service.h"
#include "platform/scene/FaultSites.h"
#include "platform/scene/Ref.h"

class Component;
class Object;

/// A fault that a `FaultMaker` made on purpose.
class MadeFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Where a fault may be made: a guarded step of a component, the start or a resumption of its routine, or what a
/// routine undoes as a fault ends it (which has no component).
struct FaultPlace {
  enum class Kind { Step, Start, Resumption, Fallback };

  Kind What = Kind::Step;
  const Component* Of = nullptr;
  std::string_view Name;
};

/// Breaks a step now and then, as a bug would, to test that the game outlives it. It picks a place as it begins, and
/// says how many of the sites in it (`FaultSites`) to pass before the one that faults.
class FaultMaker {
 public:
  virtual ~FaultMaker() = default;

  /// Asked as each place begins, while no other is picked.
  virtual std::optional<int> Pick(const FaultPlace& place) = 0;

  /// A place that no fault may reach, not even one picked in a place around it.
  virtual bool Spares(const FaultPlace& place) const = 0;

  /// The picked place ended before it reached the site.
  virtual void Missed() = 0;

  /// The site has come: what the fault is to say.
  virtual std::string Made() = 0;
};

/// What becomes of an exception that escapes a component's step or routine. Unless the engine is told to contain them,
/// it goes on up and ends the frame: the tests and the develop build count every fault as a failure. A game that has
/// shipped contains it instead: it is written once to the debug log with its object and component, that step or
/// routine ends, and the game goes on.
class Faults : public Service<Faults> {
 public:
  explicit Faults(bool contain) : Contains(contain) {}

  /// Held while a place runs in which a fault may be made.
  class Picking {
   public:
    explicit Picking(const FaultPlace& place);
    Picking(const Picking&) = delete;
    Picking& operator=(const Picking&) = delete;
    ~Picking();

   private:
    FaultMaker* Maker = nullptr;

    /// The sites left to the place around this one, which this one spares.
    std::optional<int> Spared;
  };

  /// Runs one step of a component, such as its frame step or a press on it.
  template <class Step>
  void Guard(const Component& component, std::string_view step, Step&& run) {
    if (!Contains) return run();
    try {
      const Picking picking({.What = FaultPlace::Kind::Step, .Of = &component, .Name = step});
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

  /// How many faults have been contained.
  int Count() const { return Contained; }

  /// The objects whose components have had a fault contained since this was last asked.
  std::vector<Ref<Object>> TakeBroken() { return std::exchange(Broken, {}); }

  /// Makes faults from now on, or none if it is null. A game that does not contain its faults makes none.
  void SetMaker(FaultMaker* maker) { Maker = Contains ? maker : nullptr; }

 private:
  friend class FaultSites;

  bool Contains;
  FaultMaker* Maker = nullptr;
  int Contained = 0;
  std::vector<Ref<Object>> Broken;

  /// By component, step and fault: a fault that comes every frame is written once.
  std::set<std::string, std::less<>> Written;
};
