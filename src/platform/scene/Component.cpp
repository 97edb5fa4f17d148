#include "platform/scene/Component.h"

#include "platform/routines/Scheduler.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Stage.h"

// A class that does not override a recurring step says so the first time it is asked, and is not asked again.
void Component::OnPhysicsStep() { Class->HasPhysicsStep = false; }
void Component::OnFrame() { Class->HasFrameStep = false; }

void Component::SetEnabled(bool enabled) {
  Enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  // Each of these is a step of its own, so that a contained fault in one, even as a scene loads, ends only that step.
  Faults& faults = Faults::Current();
  const auto isPresent = [this] { return Owner->Active && !Owner->Retired; };
  if (isPresent() && !std::exchange(Created, true)) faults.Guard(*this, "creation", [this] { OnCreate(); });
  if (!isPresent()) StopAllRoutines();

  const bool live = isPresent() && Enabled;
  if (live == Live || (live && Owner->Doomed)) return;
  Live = live;
  if (live) {
    Stage::Current().List(*this);
    faults.Guard(*this, "enabling", [this] { OnEnable(); });
  } else {
    Stage::Current().Unlist(*this);
    faults.Guard(*this, "disabling", [this] { OnDisable(); });
  }
}

void Component::Start(Routine routine) { Launch(std::move(routine), {}); }

void Component::Launch(Routine routine, std::string_view name) {
  if (!routine || !Owner->Active || Owner->Retired) return;
  HasRoutines = true;
  Scheduler::Current().Start(std::move(routine), this, name);
}

bool Component::Call(std::string_view method, int argument) {
  const MethodInfo* found = Class->FindMethod(method);
  if (found) Launch(found->Invoke(dynamic_cast<void*>(this), argument), found->Name);
  return found != nullptr;
}

void Component::Stop(std::string_view method) { Scheduler::Current().Stop(this, method); }

void Component::StopAllRoutines() {
  if (std::exchange(HasRoutines, false)) Scheduler::Current().StopAll(this);
}
