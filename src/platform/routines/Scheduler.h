#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "platform/Service.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Faults.h"

/// Resumes the running routines, in the order in which they were started.
class Scheduler : public Service<Scheduler> {
 public:
  /// Hears of a fault that has ended a routine, with the routine's owner and name. Unless it is told, it throws the
  /// fault on.
  std::function<void(const void* owner, std::string_view name, const std::exception_ptr& fault)> Failed;

  /// `name` must outlive the routine.
  void Start(Routine routine, const void* owner, std::string_view name);
  void Stop(const void* owner, std::string_view name);
  void StopAll(const void* owner);

  /// Those that wait for a frame or a time.
  void ResumeTimed();

  /// Whether there were any.
  bool ResumeAtFrameEnd();

 private:
  struct Task {
    Routine Outermost;

    /// Null once the task has ended or was stopped. Its frames live on until the sweep, as one may be running.
    const void* Owner = nullptr;
    std::string_view Name;
    Wait::Until Kind = Wait::Until::RealTime;
    uint64_t FirstFrame = 0;
    double Deadline = 0;
  };

  bool IsDue(const Task& task) const;
  bool ResumeDue();
  void Resume(size_t index, FaultPlace::Kind kind);
  void Schedule(Task& task, Wait wait) const;

  std::vector<Task> Tasks;
  bool AtFrameEnd = false;
};
