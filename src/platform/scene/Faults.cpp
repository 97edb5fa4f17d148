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

void Faults::Contain(const Component& component, std::string_view step, const std::exception_ptr& fault) {
  if (!Contains) std::rethrow_exception(fault);
  std::string what = "a fault of no known kind";
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  if (!Written.insert(Concat(component.Type().Name, " ", step, ": ", what)).second) return;
  Log::Fault("fault in ", PathOf(component.Self()), " (", component.Type().Name, ", ", step,
             "), which ended there: ", what);
}
