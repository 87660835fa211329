#include "engine/routines/Routine.h"

namespace ember {
namespace {
thread_local RoutineState* running = nullptr;
}

RoutineState::~RoutineState() { Free(); }

void RoutineState::Free() {
  // Destroying the root frame destroys the frames it awaits, which its temporaries own.
  if (root) std::exchange(root, {}).destroy();
  leaf = {};
}

std::coroutine_handle<> Routine::promise_type::Final::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
  promise_type& promise = self.promise();
  if (promise.parent) return promise.parent;
  if (promise.state) {
    promise.state->done = true;
    promise.state->error = promise.error;
  }
  return std::noop_coroutine();
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  handle_.promise().parent = parent;
  handle_.promise().state = parent.promise().state;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {
RoutineState* RunningRoutine() { return running; }
void SetRunningRoutine(RoutineState* state) { running = state; }

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
  RoutineState* state = RunningRoutine();
  if (!state) throw EngineError("a routine waited outside the scheduler");
  state->leaf = handle;
  state->wait = std::move(wait);
  state->wait.afterFrame = CurrentFrame();
}
}  // namespace detail

detail::WaitAwaiter Seconds(float seconds) {
  return {Wait{Wait::Kind::ScaledTime, detail::CurrentScaledTime() + double(seconds), 0, {}}};
}
detail::WaitAwaiter RealSeconds(float seconds) {
  return {Wait{Wait::Kind::RealTime, detail::CurrentRealTime() + double(seconds), 0, {}}};
}
detail::WaitAwaiter NextFrame() { return {Wait{Wait::Kind::Frame, 0, 0, {}}}; }
detail::WaitAwaiter NextStep() { return {Wait{Wait::Kind::Step, 0, 0, {}}}; }
detail::WaitAwaiter EndOfFrame() { return {Wait{Wait::Kind::EndOfFrame, 0, 0, {}}}; }
detail::WaitAwaiter detail::MakeUntil(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Condition, 0, 0, std::move(condition)}};
}

}  // namespace ember
