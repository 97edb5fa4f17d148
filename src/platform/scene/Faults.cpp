/*
 * Counts down to a fault made on purpose and records the faults that escape components. A
 * `Picking` arms the shared counter `FaultSites::Left` as a place begins and disarms it as the
 * place ends; one inside an armed place starts no count of its own, but can suspend the outer one.
 */
#include "platform/scene/Faults.h"

#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Description.h"

namespace {

std::string PathOf(const Object& object) {
  const Ref<Object> parent = object.Parent();
  return parent && parent->Parent() ? Concat(PathOf(*parent), "/", object.Name) : object.Name;
}

}  // namespace

Faults::Picking::Picking(const FaultPlace& place) {
  FaultMaker* maker = Faults::Current().Maker;
  if (!maker) return;
  if (FaultSites::Armed()) {
    if (maker->Spares(place)) Spared = std::exchange(FaultSites::Left, -1);
    return;
  }
  const std::optional<int> sites = maker->Pick(place);
  if (!sites) return;
  Maker = maker;
  // With 2, two sites pass and the third faults.
  FaultSites::Left = *sites;
}

Faults::Picking::~Picking() {
  if (Spared) FaultSites::Left = *Spared;
  // A counter no longer armed means that the fault was thrown, so only an unreached site is
  // reported as missed.
  if (!Maker || !FaultSites::Armed()) return;
  FaultSites::Left = -1;
  Maker->Missed();
}

void FaultSites::Fault() {
  Left = -1;
  throw MadeFault(Faults::Current().Maker->Made());
}

void Faults::Contain(const Component& component, std::string_view step, const std::exception_ptr& fault) {
  if (!Contains) std::rethrow_exception(fault);
  ++Contained;
  // A few are enough to tell which code to trust no more.
  constexpr size_t kMostKept = 64;
  if (Broken.size() < kMostKept) Broken.emplace_back(component.Self());
  std::string what = "a fault of no known kind";
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  // Repeats end here, but have already been counted and their object noted.
  if (!Written.insert(Concat(component.Type().Name, " ", step, ": ", what)).second) return;
  Log::Fault("fault in ", PathOf(component.Self()), " (", component.Type().Name, ", ", step,
             "), which ended there: ", what);
}
