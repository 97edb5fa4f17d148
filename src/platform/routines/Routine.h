#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "platform/routines/Coroutine.h"
#include "platform/scene/FaultSites.h"

/// Something that a routine can `co_await`.
struct [[nodiscard]] Wait {
  enum class Until { GameTime, RealTime, FrameEnd };

  Until Kind = Until::RealTime;
  float Seconds = 0;
};

/// Game time, which stands still while the time scale is 0. Any wait for a time lasts at least one frame.
constexpr Wait WaitSeconds(float seconds) { return {Wait::Until::GameTime, seconds}; }
constexpr Wait WaitRealSeconds(float seconds) { return {Wait::Until::RealTime, seconds}; }
constexpr Wait NextFrame() { return WaitRealSeconds(0); }

/// After this frame is drawn; a routine that asks from there resumes after the next.
constexpr Wait EndOfFrame() { return {Wait::Until::FrameEnd}; }

/// Timed behaviour that reads from top to bottom. It does nothing until it is started on a component or awaited by
/// another routine, so it must take its arguments by value.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : Frame(std::exchange(other.Frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(Frame, other.Frame);
    return *this;
  }
  ~Routine() {
    if (!Frame) return;
    const Entry ending;
    Frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(Frame); }

  /// The exceptions that were in flight as the running routine was last resumed or ended: one more is a fault of the
  /// routine itself, even where it was first run as another fault unwound.
  static int FaultsOnEntry() { return EntryFaults; }

 private:
  friend class Scheduler;

  /// Held while a routine's frame is resumed or destroyed.
  class Entry {
   public:
    Entry() : Outer(std::exchange(EntryFaults, std::uncaught_exceptions())) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() { EntryFaults = Outer; }

   private:
    int Outer;
  };

  static inline int EntryFaults = 0;

  explicit Routine(Handle frame) : Frame(frame) {}

  Handle Frame;
};

class Routine::promise_type {
 public:
  // Frames are recycled, so that routines cost no allocation in steady play.
  static void* operator new(size_t size);
  static void operator delete(void* frame, size_t size);

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  coro::suspend_always initial_suspend() noexcept { return {}; }
  coro::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { Failure = std::current_exception(); }

  // Awaiting only notes what is asked for; the scheduler's loop does the rest.
  auto await_transform(Wait wait) {
    Asked = wait;
    return Resumption{};
  }
  auto await_transform(Routine nested) {
    Nested = std::move(nested);
    Asked = NextFrame();
    return AfterNested{{}, *this};
  }

 private:
  friend class Scheduler;

  /// A routine goes on from where it waited, which is a place where a fault may be made.
  struct Resumption {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<>) const noexcept {}
    void await_resume() const {
      if (FaultSites::Armed()) FaultSites::Pass();
    }
  };

  /// A fault that ends the awaited routine is thrown on where it was awaited.
  struct AfterNested : Resumption {
    promise_type& Caller;

    void await_resume() const {
      if (Caller.NestedFailure) std::rethrow_exception(std::exchange(Caller.NestedFailure, {}));
      Resumption::await_resume();
    }
  };

  Routine Nested;
  Wait Asked;
  std::exception_ptr Failure;
  std::exception_ptr NestedFailure;
};
