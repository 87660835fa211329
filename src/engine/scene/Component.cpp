/*
 * Keeps a component's enabled flag, coroutines and delayed calls in step with its object and
 * world. Routines are held as shared states that the world starts; stopping one marks it dead and
 * frees its frames unless it is running at that moment. Delayed calls sit in the world's list and
 * are found again by this component's handle and a name.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace ember {

// A copy starts life unattached: it gets its own handle, routines and callbacks.
Component::Component(const Component& other) : enabled_(other.enabled_) {}

Component::~Component() {
  for (auto& routine : routines_) {
    // A routine can destroy its own component while it runs, and its frames can't be freed under
    // it: the mark puts that off until it has stopped running.
    routine->dead = true;
    if (!routine->running) routine->Free();
  }
}

Object& Component::Owner() const {
  if (!owner_) throw EngineError("component has no object");
  return *owner_;
}

World& Component::GetWorld() const { return Owner().GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || batched_ || pendingDestroy_) return;
  World& world = owner_->GetWorld();
  // On an inactive object only the flag changes; effective_ keeps a component from entering or
  // leaving twice.
  if (enabled && owner_->ActiveInHierarchy() && created_ && !effective_) world.Enter(*this);
  if (!enabled && effective_) world.Leave(*this);
}

RoutineHandle Component::Start(Routine routine, std::string name) {
  auto frame = routine.Release();
  if (!frame) return {};
  auto state = std::make_shared<RoutineState>();
  state->root = frame;
  state->leaf = frame;
  state->name = std::move(name);
  state->owner = handle_;
  frame.promise().state = state.get();
  if (!owner_ || !owner_->ActiveInHierarchy() || pendingDestroy_) return {};  // the state frees the frame
  owner_->GetWorld().StartRoutine(*this, state);
  // The routine runs up to its first wait inside StartRoutine, so it may already have ended or
  // been stopped here.
  if (state->done || state->dead) return {};
  return RoutineHandle(state);
}

void Component::Stop(const RoutineHandle& routine) {
  auto state = routine.Lock();
  if (!state || !(state->owner == handle_)) return;
  state->dead = true;
  if (!state->running) state->Free();
}

void Component::Stop(std::string_view name) {
  for (auto& state : routines_)
    if (state->name == name) {
      state->dead = true;
      if (!state->running) state->Free();
    }
}

void Component::StopAll() {
  for (auto& state : routines_) {
    state->dead = true;
    if (!state->running) state->Free();
  }
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  World& world = GetWorld();
  // InvokeRepeating clamps its interval to 0 or more, so -1 can only mean a single call. At time
  // 10 a delay of 0.5 is due at 10.5.
  world.delayed_.push_back({handle_, std::move(name), world.time_.now + double(delay), -1, std::move(call)});
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
  World& world = GetWorld();
  world.delayed_.push_back(
      {handle_, std::move(name), world.time_.now + double(delay), std::max(interval, 0.0f), std::move(call)});
}

void Component::CancelInvoke(std::string_view name) {
  // Marked, not erased, so the list keeps its size and order; IsInvoking passes over marked calls.
  for (auto& call : GetWorld().delayed_)
    if (call.owner == handle_ && call.name == name) call.cancelled = true;
}

void Component::CancelInvoke() {
  for (auto& call : GetWorld().delayed_)
    if (call.owner == handle_) call.cancelled = true;
}

bool Component::IsInvoking(std::string_view name) const {
  for (auto& call : GetWorld().delayed_)
    if (call.owner == handle_ && call.name == name && !call.cancelled) return true;
  return false;
}

glm::vec2 Component::Position() const { return Owner().Position(); }
void Component::SetPosition(glm::vec2 position) { Owner().SetPosition(position); }

}  // namespace ember
