#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace ember {

/// What a suspended routine waits for. Every wait yields at least one frame.
struct Wait {
  enum class Kind { Frame, ScaledTime, RealTime, Step, EndOfFrame, Condition };
  Kind kind = Kind::Frame;
  double until = 0;                 // for the two times
  uint64_t afterFrame = 0;          // resume no earlier than the frame after this one
  std::function<bool()> condition;  // for Condition: resume once it holds
};

/// The shared state of one started routine and the routines it awaits in turn.
struct RoutineState {
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;  // the innermost frame, the one to resume
  Wait wait;
  std::string name;
  Handle owner;
  bool running = false;
  bool done = false;
  bool dead = false;  // stopped; its frames are freed as soon as it isn't running
  std::exception_ptr error;
  ~RoutineState();
  void Free();
};

/// A time-driven behaviour written as a C++20 coroutine, owned by the component that started it.
/// It runs at once up to its first wait; `co_await` another Routine runs that one to its end first.
class Routine {
public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume();

  /// Hands the frame over to a scheduler.
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

/// Names a running routine so that it can be stopped; empty once the routine has ended.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  explicit operator bool() const {
    auto state = state_.lock();
    return state && !state->done && !state->dead;
  }
  std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
/// The state of the routine running now; waits record themselves on it.
RoutineState* RunningRoutine();
void SetRunningRoutine(RoutineState* state);
uint64_t CurrentFrame();
double CurrentScaledTime();
double CurrentRealTime();

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle);
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of scaled time (never at time scale 0), and at least one frame.
detail::WaitAwaiter Seconds(float seconds);
/// Waits this many seconds of unscaled time, and at least one frame.
detail::WaitAwaiter RealSeconds(float seconds);
/// Waits for the next frame.
detail::WaitAwaiter NextFrame();
/// Waits for the end of the next physics step.
detail::WaitAwaiter NextStep();
/// Waits until after this frame's late callbacks, and at least into the next frame's.
detail::WaitAwaiter EndOfFrame();
namespace detail {
WaitAwaiter MakeUntil(std::function<bool()> condition);
}

/// Waits, frame by frame, until the condition holds (checked first on the next frame).
/// A condition written inside the co_await must capture only Refs, pointers and plain values: the
/// compiler we build with destroys temporaries of a co_await expression twice in a routine that another
/// routine awaits, which would release a captured shared pointer or string twice. Name the condition
/// first when it must own something.
template <class Condition>
detail::WaitAwaiter Until(Condition&& condition) {
  static_assert(
      std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>,
      "capture only Refs, pointers and plain values in a condition made inside co_await");
  return detail::MakeUntil(std::function<bool()>(std::forward<Condition>(condition)));
}

}  // namespace ember
