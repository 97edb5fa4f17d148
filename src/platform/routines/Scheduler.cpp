/*
 * Keeps the started routines in one list and resumes each when its frame and its time have come.
 * Starting runs a routine at once up to its first wait; the timed pass and the frame-end pass then
 * share one walk, told apart by AtFrameEnd. Stopping or ending only clears a task's owner, and the
 * end of a walk sweeps such tasks out.
 */
#include "platform/routines/Scheduler.h"

#include "platform/scene/Faults.h"
#include "platform/scene/Time.h"

namespace {

double NowFor(Wait::Until kind) {
  return kind == Wait::Until::GameTime ? Clock::Current().Now : Clock::Current().RealNow;
}

}  // namespace

void Scheduler::Start(Routine routine, const void* owner, std::string_view name) {
  Tasks.push_back({.Outermost = std::move(routine), .Owner = owner, .Name = name});
  Resume(Tasks.size() - 1, FaultPlace::Kind::Start);
}

void Scheduler::Stop(const void* owner, std::string_view name) {
  for (Task& task : Tasks) {
    // Erasing here would shift the indexes that a walk or a running Resume still uses.
    if (task.Owner == owner && task.Name == name) task.Owner = nullptr;
  }
}

void Scheduler::StopAll(const void* owner) {
  for (Task& task : Tasks) {
    if (task.Owner == owner) task.Owner = nullptr;
  }
}

void Scheduler::ResumeTimed() { ResumeDue(); }

bool Scheduler::ResumeAtFrameEnd() {
  AtFrameEnd = true;
  const bool resumed = ResumeDue();
  AtFrameEnd = false;
  return resumed;
}

bool Scheduler::IsDue(const Task& task) const {
  return task.Owner && (task.Kind == Wait::Until::FrameEnd) == AtFrameEnd &&
         Clock::Current().Frame >= task.FirstFrame && NowFor(task.Kind) >= task.Deadline;
}

bool Scheduler::ResumeDue() {
  bool resumed = false;
  // A routine may start others, which moves the list: tasks are named by index.
  for (size_t i = 0; i < Tasks.size(); ++i) {
    if (!IsDue(Tasks[i])) continue;
    Resume(i, FaultPlace::Kind::Resumption);
    resumed = true;
  }
  std::erase_if(Tasks, [](const Task& task) { return !task.Owner; });
  return resumed;
}

void Scheduler::Resume(size_t index, FaultPlace::Kind kind) {
  // Goes round again at once when a nested routine is awaited, ends or faults. A wait, a cleared
  // owner or an uncaught fault leaves the loop.
  while (Tasks[index].Owner) {
    Routine::promise_type* caller = nullptr;
    Routine::Handle innermost = Tasks[index].Outermost.Frame;
    while (innermost.promise().Nested) {
      caller = &innermost.promise();
      innermost = caller->Nested.Frame;
    }

    // Kept because the routine may stop itself while it runs, and a fault is still reported with
    // its owner.
    const void* running = Tasks[index].Owner;
    {
      const Routine::Entry entry;
      const Faults::Picking picking(
          {.What = kind, .Of = static_cast<const Component*>(running), .Name = Tasks[index].Name});
      innermost.resume();
    }

    const Routine::promise_type& promise = innermost.promise();
    if (promise.Failure && caller) {
      // The caller meets the fault where it waits, and may hold something that the fault has to undo.
      caller->NestedFailure = promise.Failure;
      // This destroys the nested frame and its promise, so the failure has to be copied out first.
      caller->Nested = {};
      continue;
    }
    if (promise.Failure) {
      // One that stopped itself, and then faulted before its wait, still names its owner, which nothing destroys
      // while it runs.
      Tasks[index].Owner = nullptr;
      if (!Failed) std::rethrow_exception(promise.Failure);
      return Failed(running, Tasks[index].Name, promise.Failure);
    }
    if (!innermost.done()) {
      if (!promise.Nested) return Schedule(Tasks[index], promise.Asked);
    } else if (caller) {
      caller->Nested = {};
    } else {
      Tasks[index].Owner = nullptr;
    }
  }
}

void Scheduler::Schedule(Task& task, Wait wait) const {
  const bool thisFrame = wait.Kind == Wait::Until::FrameEnd && !AtFrameEnd;
  task.Kind = wait.Kind;
  // A wait of 0 seconds asked for in frame 10 is due in frame 11. A frame-end wait asked for
  // before the frame-end pass is met in the same frame.
  task.FirstFrame = Clock::Current().Frame + (thisFrame ? 0 : 1);
  task.Deadline = NowFor(wait.Kind) + wait.Seconds - Clock::kSlack;
}
