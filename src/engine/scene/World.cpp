/*
 * Drives a running game: it makes, copies and destroys object trees, switches components on and
 * off, and advances them frame by frame. Tick is the spine: it moves the clocks, then runs first
 * frames, physics steps, frame callbacks, routines and delayed calls, and leaves destruction and
 * scene loads for the end. Work that would disturb a loop in progress is queued: new call entries,
 * batched components, destroyed handles and pending loads. Queues mostly hold registry handles, so
 * a target that dies while waiting simply reads as null. User callbacks run through Guard, so a
 * throw in one does not stop the frame.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace ember {
namespace {
// The world constructed last. Its destructor clears this only if it still points to itself, so
// destroying an older world does not unset a newer one.
World* current = nullptr;
// Slack for clocks that are sums of many small additions. With a deadline of 0.1 and a clock at
// 0.0999995, the sum 0.1000005 counts as due; without the slack the wait would last one more
// frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

namespace detail {
// These three read 0 when no world exists, whereas World::Current throws.
uint64_t CurrentFrame() { return current ? current->GetTime().frame : 0; }
double CurrentScaledTime() { return current ? current->GetTime().now : 0; }
double CurrentRealTime() { return current ? current->GetTime().unscaledNow : 0; }
}  // namespace detail

World::World() {
  current = this;
  // Scene id 0 holds what survives loads: FlushLoads skips it when unloading, and nextSceneId_
  // starts at 1, so a built scene does not take that id. Build index -1 marks it as not
  // registered.
  scenes_.push_back({0, -1, "Kept"});
}

World::~World() {
  // No callbacks at teardown: free routine frames first, since they may point into components.
  for (auto& state : routines_) state->Free();
  routines_.clear();
  // Releasing the handles before the objects are freed makes a Ref read during their destructors
  // test empty instead of reaching a half-destroyed target.
  for (auto& root : roots_) ReleaseTree(*root);
  roots_.clear();
  if (current == this) current = nullptr;
}

World& World::Current() {
  if (!current) throw EngineError("no world is running");
  return *current;
}

bool World::Exists() { return current != nullptr; }

// ---- Making ----

Object& World::Create(std::string name) {
  auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object& made = *object;
  // While a builder runs, new roots belong to its scene even if another scene is the active one,
  // as in an added load.
  made.sceneId_ = buildingSceneId_ >= 0 ? buildingSceneId_ : activeSceneId_;
  made.activeInHierarchy_ = true;
  roots_.push_back(std::move(object));
  ObjectMade(made);
  return made;
}

void World::ObjectMade(Object& object) {
  object.handle_ = Registry::Allot();
  Registry::Bind(object.handle_, &object, nullptr);
}

void World::ComponentMade(Component& component) {
  // A copied component arrives with the handle that AllotCopyHandles reserved for it. Allotting
  // another would leave the redirected Refs of the copy pointing at an unbound slot.
  if (!component.handle_.index) component.handle_ = Registry::Allot();
  Registry::Bind(component.handle_, nullptr, &component);
  component.serial_ = nextSerial_++;
  if (batchDepth_ > 0) {
    component.batched_ = true;
    batchMade_.push_back(component.handle_);
    return;
  }
  Object& owner = *component.owner_;
  if (!owner.activeInHierarchy_) return;  // OnCreate waits for the first activation
  // Set before the call, so that if OnCreate switches its own object off and on, Propagate does
  // not run OnCreate a second time.
  component.created_ = true;
  Guard("OnCreate", [&] { component.OnCreate(); });
  // OnCreate may have disabled the component, deactivated or destroyed its owner, or already
  // caused it to be entered, so the state is tested afresh.
  if (component.enabled_ && owner.activeInHierarchy_ && !component.effective_ && !component.pendingDestroy_)
    Enter(component);
}

// Batches nest by depth: only the end of the outermost one runs the deferred callbacks.
World::Batch::Batch(World& world) : world_(world) { ++world_.batchDepth_; }

World::Batch::~Batch() {
  if (--world_.batchDepth_ > 0) return;
  // Taken out of the world first, because a callback below may open a batch of its own, which
  // needs an empty list. The depth is already 0 here, so a component made by a callback outside
  // such a batch is created at once.
  auto made = std::move(world_.batchMade_);
  world_.batchMade_.clear();
  // All marks are cleared before the first callback. Propagate skips batched components, so if one
  // callback activated an object whose components were still marked, they would be passed over.
  for (Handle handle : made)
    if (Component* component = Registry::ComponentAt(handle)) component->batched_ = false;
  // Handles are looked up again at each turn because an earlier callback may have destroyed a
  // later component, or created it already by activating its object.
  for (Handle handle : made) {
    Component* component = Registry::ComponentAt(handle);
    if (!component || component->pendingDestroy_ || component->created_) continue;
    // Stays uncreated; Propagate runs its OnCreate when the object is first activated.
    if (!component->owner_->activeInHierarchy_) continue;
    component->created_ = true;
    world_.Guard("OnCreate", [&] { component->OnCreate(); });
    if (component->enabled_ && component->owner_->activeInHierarchy_ && !component->effective_ &&
        !component->pendingDestroy_)
      world_.Enter(*component);
  }
}

// Callers make sure that the component is created, enabled, on an active object and not yet
// effective. It is marked and listed before OnEnable, so an OnEnable that switches it off again
// finds a consistent state for Leave to undo; the last test then keeps it out of the first-frame
// queue.
void World::Enter(Component& component) {
  component.effective_ = true;
  List(component);
  Guard("OnEnable", [&] { component.OnEnable(); });
  if (component.effective_) QueueFirstFrame(component);
}

void World::Leave(Component& component) {
  component.effective_ = false;
  Unlist(component);
  Guard("OnDisable", [&] { component.OnDisable(); });
}

void World::QueueFirstFrame(Component& component) {
  // OnFirstFrame runs at most once in a component's life, and the queued flag prevents a second
  // entry when it is switched off and on before the queue is run.
  if (component.firstFrameDone_ || component.firstFrameQueued_) return;
  component.firstFrameQueued_ = true;
  firstFrames_.push_back(component.handle_);
}

void World::ActivityChanged(Object& object) {
  // A root has no parent to hold it back, so its own switch alone decides.
  Propagate(object, object.parent_ ? object.parent_->activeInHierarchy_ : true);
}

// Brings a subtree in line with its parent's state. An object whose effective state does not
// change ends the descent, since nothing below it can change either: under an inactive parent,
// flipping a child's own switch calls nothing.
void World::Propagate(Object& object, bool parentActive) {
  const bool now = parentActive && object.activeSelf_;
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // Batched components get their callbacks when the batch closes, and those waiting for
    // destruction get theirs from DestroyNow.
    if (component.pendingDestroy_ || component.batched_) continue;
    if (now) {
      // An earlier callback in this loop may have switched the object off again. The nested call
      // has then already handled the components, so going on would enable them on an inactive
      // object.
      if (!object.activeInHierarchy_) break;
      if (!component.created_) {
        component.created_ = true;
        Guard("OnCreate", [&] { component.OnCreate(); });
      }
      if (component.enabled_ && object.activeInHierarchy_ && !component.effective_) Enter(component);
    } else {
      if (component.effective_) Leave(component);
      KillRoutines(component);
    }
  }
  // Passes the object's present state rather than `now`, because a callback above may have
  // reversed it.
  for (size_t i = 0; i < object.children_.size(); ++i) Propagate(*object.children_[i], object.activeInHierarchy_);
}

// Ends the routines of one component. A routine that is executing right now, for instance one that
// switches off its own object, is only marked dead: freeing its frame under it would destroy the
// code being run. StartRoutine or ResumeRoutines frees it once it has returned.
void World::KillRoutines(Component& component) {
  for (auto& state : component.routines_) {
    state->dead = true;
    if (!state->running) state->Free();
  }
  component.routines_.clear();
}

void World::StartRoutine(Component& component, const std::shared_ptr<RoutineState>& state) {
  // Listed before it runs, so that switching its own object off inside the first step ends it.
  component.routines_.push_back(state);
  // A routine can start another one in the middle of its own step, so the outer one is remembered
  // and put back afterwards.
  RoutineState* outer = detail::RunningRoutine();
  detail::SetRunningRoutine(state.get());
  state->running = true;
  state->leaf.resume();
  state->running = false;
  detail::SetRunningRoutine(outer);
  if (state->error) {
    Errors::Report("routine " + (state->name.empty() ? std::string("(unnamed)") : state->name) + " on " +
                   component.Owner().Name() + " threw");
    state->done = true;
  }
  // A routine that finishes or is killed within its first step never enters the world's list, so
  // only the component's list has to forget it.
  if (state->done || state->dead) {
    state->Free();
    std::erase_if(component.routines_, [&](const std::shared_ptr<RoutineState>& held) { return held == state; });
    return;
  }
  routines_.push_back(state);
}

// ---- Order of callbacks ----

namespace {
bool KeyBefore(const auto& a, const auto& b) { return a.key < b.key; }
}  // namespace

void World::List(Component& component) {
  // The key is fixed at listing time. Depth can change later, and Unlist searches with this stored
  // copy, so recomputing it there could miss the entry in the sorted list.
  component.orderKey_ = {component.Priority(), component.owner_->Depth(), component.serial_};
  component.listed_ = true;
  ++listed_;
  const Entry entry{component.orderKey_, &component};
  for (int phase = 0; phase < kPhases; ++phase) {
    // RunPhase drops a component from a phase once its bit is clear, and this test keeps it from
    // coming back when it is enabled again.
    if (!(component.hooks_ & HookOf(phase))) continue;
    CallList& list = order_[phase];
    // Inserting now would shift entries under RunPhase's index, so that a component is called
    // twice. The entry waits for MergeInserts, and the component is first called in the next run
    // of that phase.
    if (iterating_ > 0) {
      list.pendingInserts.push_back(entry);
      continue;
    }
    list.entries.insert(std::lower_bound(list.entries.begin(), list.entries.end(), entry, KeyBefore<Entry, Entry>),
                        entry);
  }
}

// Removes a component from the call lists without moving anything: its entry is blanked but keeps
// its key, so a running loop keeps its place and binary search still works. If it was never
// merged, it is taken out of the pending inserts instead.
void World::Unlist(Component& component) {
  if (!component.listed_) return;
  component.listed_ = false;
  --listed_;
  const Entry probe{component.orderKey_, &component};
  for (CallList& list : order_) {
    bool found = false;
    // Switching a component off and on can leave a blank entry with the same key as the live one,
    // so the whole run of equal keys is searched for the pointer.
    for (auto at = std::lower_bound(list.entries.begin(), list.entries.end(), probe, KeyBefore<Entry, Entry>);
         at != list.entries.end() && at->key == probe.key; ++at) {
      if (at->component != &component) continue;
      at->component = nullptr;
      ++list.tombstones;
      found = true;
      break;
    }
    if (!found) std::erase_if(list.pendingInserts, [&](const Entry& entry) { return entry.component == &component; });
  }
}

void World::MergeInserts() {
  if (iterating_ > 0) return;
  for (CallList& list : order_) {
    auto inserts = std::move(list.pendingInserts);
    list.pendingInserts.clear();
    for (const Entry& entry : inserts)
      list.entries.insert(std::lower_bound(list.entries.begin(), list.entries.end(), entry, KeyBefore<Entry, Entry>),
                          entry);
    // Blank entries are swept out only when they are both numerous and more than a quarter of the
    // list, which spreads the cost. With 65 blanks, a list of 200 is swept (260 > 200) but a list
    // of 300 is not (260 < 300).
    if (list.tombstones > 64 && list.tombstones * 4 > list.entries.size()) {
      std::erase_if(list.entries, [](const Entry& entry) { return entry.component == nullptr; });
      list.tombstones = 0;
    }
  }
}

void World::RunPhase(int phase, void (Component::*callback)()) {
  const uint8_t hook = HookOf(phase);
  std::vector<Entry>& entries = order_[phase].entries;
  // A counter rather than a flag, so that a phase run inside another does not merge while the
  // outer loop still depends on its index.
  ++iterating_;
  for (size_t i = 0; i < entries.size(); ++i) {
    Component* component = entries[i].component;
    if (!component) continue;
    if (component->hooks_ & hook) {
      // Components that still await OnFirstFrame are passed over, so a frame callback cannot come
      // before it.
      if (!component->effective_ || !component->firstFrameDone_) continue;
      Guard("callback", [&] { (component->*callback)(); });
      // The callback may have switched the component off, or destroyed what the list holds at this place.
      if (i >= entries.size() || entries[i].component != component || (component->hooks_ & hook)) continue;
    }
    // The type has no such callback: it leaves this phase's list for good.
    entries[i].component = nullptr;
    // Counted by hand because this entry is blanked here rather than by Unlist; the component
    // stays listed for its other phases.
    ++order_[phase].tombstones;
  }
  --iterating_;
  MergeInserts();
}

void World::RunFirstFrames() {
  // Repeats until the queue stays empty, so components enabled by an OnFirstFrame get their own
  // first frame in the same call.
  while (!firstFrames_.empty()) {
    std::vector<Component*> due;
    for (Handle handle : firstFrames_)
      if (Component* component = Registry::ComponentAt(handle)) due.push_back(component);
    firstFrames_.clear();
    // Same order as the phase lists, but computed from the present priority and depth, since a
    // component may have been moved since it was queued.
    std::stable_sort(due.begin(), due.end(), [](Component* a, Component* b) {
      return Component::OrderKey{a->Priority(), a->owner_->Depth(), a->serial_} <
             Component::OrderKey{b->Priority(), b->owner_->Depth(), b->serial_};
    });
    for (Component* component : due) {
      if (Registry::ComponentAt(component->handle_) != component) continue;
      component->firstFrameQueued_ = false;
      if (component->pendingDestroy_ || component->firstFrameDone_) continue;
      if (!component->effective_) continue;  // queued again when it is next switched on
      component->firstFrameDone_ = true;
      Guard("OnFirstFrame", [&] { component->OnFirstFrame(); });
    }
  }
}

// ---- Routines and delayed calls ----

bool World::IsDue(const Wait& wait, bool inStep, bool endOfFrame) const {
  // Holds back a wait until a later frame than the one it names, so a routine waiting on the
  // current frame cannot resume twice within it.
  if (time_.frame <= wait.afterFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::Step: return inStep;
    case Wait::Kind::EndOfFrame: return endOfFrame;
    default: break;
  }
  // The remaining kinds are served only by the ordinary pass after the frame callbacks, not by the
  // step or end-of-frame passes, so a condition is evaluated at most once per frame.
  if (inStep || endOfFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::ScaledTime: return time_.now + kEpsilon >= wait.until;
    // Runs on the unscaled clock, so it still ends while the game is paused at time scale 0, when
    // scaled waits stand still.
    case Wait::Kind::RealTime: return time_.unscaledNow + kEpsilon >= wait.until;
    case Wait::Kind::Condition: return !wait.condition || wait.condition();
    default: return true;
  }
}

void World::ResumeRoutines(bool inStep, bool endOfFrame) {
  // Fixed beforehand: routines started during this pass have already run their first step and wait
  // for a later pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy of the pointer, since a routine that starts another one can make the vector
    // reallocate, and the state must outlive the resume.
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->done || state->dead) continue;
    // Stays false if the condition throws: the error is reported and the routine goes on waiting.
    bool due = false;
    Guard("routine condition", [&] { due = IsDue(state->wait, inStep, endOfFrame); });
    if (!due) continue;
    Component* owner = Registry::ComponentAt(state->owner);
    if (!owner) {
      state->dead = true;
      continue;
    }
    RoutineState* outer = detail::RunningRoutine();
    detail::SetRunningRoutine(state.get());
    state->running = true;
    try {
      state->leaf.resume();
    } catch (...) {
      state->done = true;
    }
    state->running = false;
    detail::SetRunningRoutine(outer);
    if (state->error) {
      Errors::Report("routine " + (state->name.empty() ? std::string("(unnamed)") : state->name) + " on " +
                     owner->Owner().Name() + " threw");
      state->error = nullptr;
      state->done = true;
    }
  }
  // Removal waits until the loop is over so that indexes stay valid. The component's own list is
  // pruned too, as it shares ownership of the state.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
    if (!state->done && !state->dead) return false;
    if (!state->running) state->Free();
    if (Component* owner = Registry::ComponentAt(state->owner))
      std::erase_if(owner->routines_, [&](const std::shared_ptr<RoutineState>& held) { return held == state; });
    return true;
  });
}

void World::RunDelayedCalls() {
  // Calls scheduled by a call are not looked at until the next frame. Entries are reached by index
  // because such a call may reallocate the list.
  const size_t count = delayed_.size();
  for (size_t i = 0; i < count; ++i) {
    if (delayed_[i].cancelled) continue;
    if (!Registry::ComponentAt(delayed_[i].owner)) {
      delayed_[i].cancelled = true;
      continue;
    }
    // Only the owner's existence is tested above, not whether it is enabled, so a switched-off
    // component still gets its calls here.
    if (time_.now + kEpsilon < delayed_[i].at) continue;
    auto call = delayed_[i].call;  // the call may schedule more and move the list
    if (delayed_[i].interval < 0) {
      delayed_[i].cancelled = true;
    } else {
      // Counted from the planned time, not from now, so a repeating call does not drift. The lower
      // bound of half a frame keeps an interval of 0 advancing: at scale 1 its time grows by 1/120
      // s while the clock gains 1/60 s, so it is due in each frame, once.
      delayed_[i].at += std::max(double(delayed_[i].interval), double(Time::kFrame) * 0.5);
    }
    Guard("delayed call", [&] { call(); });
  }
  std::erase_if(delayed_, [](const DelayedCall& call) { return call.cancelled; });
}

// ---- The frame ----

void World::AddHook(Phase phase, std::function<void()> hook) { hooks_[int(phase)].push_back(std::move(hook)); }

void World::Tick() {
  ++time_.frame;
  time_.unscaledDelta = Time::kFrame;
  time_.delta = Time::kFrame * time_.scale;
  time_.now += time_.delta;
  time_.unscaledNow += Time::kFrame;
  for (auto& hook : hooks_[int(Phase::BeforeFrame)]) Guard("input", hook);
  RunFirstFrames();
  stepAccumulator_ += time_.delta;
  // At scale 1 a frame adds 1/60 s and a step takes 1/50 s, so the first frame has no step and the
  // next five have one each: five steps in six frames. In the sixth the sum should be exactly
  // 0.02, and the slack keeps rounding from postponing that step.
  while (stepAccumulator_ >= Time::kStep - 1e-6f) {
    stepAccumulator_ -= Time::kStep;
    // Kept so that frame callbacks see the frame's delta again after the steps have replaced it
    // with their own.
    const float frameDelta = time_.delta;
    time_.inStep = true;
    time_.delta = Time::kStep;
    time_.stepNow += Time::kStep;
    ++time_.step;
    // Repeated inside the loop so that components made by the previous step get their first frame
    // before they are stepped.
    RunFirstFrames();
    RunPhase(0, &Component::OnStep);
    for (auto& hook : hooks_[int(Phase::Step)]) Guard("physics", hook);
    ResumeRoutines(true, false);
    time_.delta = frameDelta;
    time_.inStep = false;
  }
  // The slack above can leave the remainder slightly below 0, hence the clamp.
  time_.stepAlpha = std::clamp(stepAccumulator_ / Time::kStep, 0.0f, 1.0f);
  RunFirstFrames();
  RunPhase(1, &Component::OnFrame);
  ResumeRoutines(false, false);
  RunDelayedCalls();
  RunPhase(2, &Component::OnLateFrame);
  for (auto& hook : hooks_[int(Phase::AfterFrame)]) Guard("drawing", hook);
  ResumeRoutines(false, true);
  // Destruction comes before loads, so objects already queued are gone before a scene is torn down
  // or built. The end-of-frame hooks that follow see the new scene.
  FlushDestroyed();
  FlushLoads();
  for (auto& hook : hooks_[int(Phase::EndOfFrame)]) Guard("end of frame", hook);
}

void World::Quit() {
  for (Object* root : Roots())
    for (Component* component : root->GetAllInChildren<Component>(true))
      if (component->created_) Guard("OnQuit", [&] { component->OnQuit(); });
}

// ---- Unmaking ----

void World::Destroy(Object& object) {
  // The whole subtree is marked at once but only its top is queued. A later Destroy of a child
  // returns here, and a child queued earlier is harmless: its handle is stale if the parent goes
  // first.
  if (object.pendingDestroy_) return;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* at = stack.back();
    stack.pop_back();
    at->pendingDestroy_ = true;
    for (auto& child : at->children_) stack.push_back(child.get());
  }
  destroyQueue_.push_back(object.handle_);
}

void World::DestroyImmediate(Object& object) {
  if (!object.pendingDestroy_) DestroyNow(object);
}

void World::Destroy(Component& component) {
  if (component.pendingDestroy_) return;
  component.pendingDestroy_ = true;
  destroyQueue_.push_back(component.handle_);
}

void World::FlushDestroyed() {
  // OnDisable and OnDestroy may destroy more; the outer loop takes that up in the same flush.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Handle handle : queue) {
      // A handle is bound to either an object or a component, so at most one of these two lookups
      // succeeds.
      if (Object* object = Registry::ObjectAt(handle)) DestroyNow(*object);
      if (Component* component = Registry::ComponentAt(handle)) DestroyNow(*component);
    }
  }
}

// Works in three passes: switch the subtree off, run OnDestroy throughout, then detach and free.
// The tree is still whole during the callbacks, so an OnDestroy can reach its parent, children and
// sibling components.
void World::DestroyNow(Object& object) {
  object.pendingDestroy_ = true;
  if (object.activeSelf_) {
    object.activeSelf_ = false;
    ActivityChanged(object);  // OnDisable for what was on, and its routines end
  }
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* at = stack.back();
    stack.pop_back();
    for (size_t i = 0; i < at->components_.size(); ++i) {
      Component& component = *at->components_[i];
      KillRoutines(component);
      if (component.created_) {
        // Components that were never created get no OnDestroy, and clearing the flag first
        // prevents a second one.
        component.created_ = false;
        Guard("OnDestroy", [&] { component.OnDestroy(); });
      }
    }
    for (auto& child : at->children_) stack.push_back(child.get());
  }
  std::unique_ptr<Object> owned = Detach(object);
  ReleaseTree(*owned);
}

void World::DestroyNow(Component& component) {
  if (component.effective_) Leave(component);
  KillRoutines(component);
  if (component.created_) Guard("OnDestroy", [&] { component.OnDestroy(); });
  Object& owner = *component.owner_;
  // The handle goes stale before the memory is freed, so Refs test empty from here on.
  Registry::Release(component.handle_);
  std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& held) { return held.get() == &component; });
}

// Silent cleanup without callbacks, used after DestroyNow has run them and at world teardown.
// Unlisting here matters because call lists hold raw pointers.
void World::ReleaseTree(Object& object) {
  for (auto& component : object.components_) {
    if (component->listed_) Unlist(*component);
    component->effective_ = false;
    KillRoutines(*component);
    Registry::Release(component->handle_);
  }
  for (auto& child : object.children_) ReleaseTree(*child);
  Registry::Release(object.handle_);
}

std::unique_ptr<Object> World::Detach(Object& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &object) {
      // Ownership moves out before the erase; erasing first would delete the object while the
      // caller still needs it.
      auto owned = std::move(siblings[i]);
      siblings.erase(siblings.begin() + long(i));
      return owned;
    }
  throw EngineError("object not found under its parent");
}

void World::AdoptRoot(std::unique_ptr<Object> object) {
  SceneOf(*object, activeSceneId_);
  roots_.push_back(std::move(object));
}

void World::SceneOf(Object& object, int sceneId) {
  object.sceneId_ = sceneId;
  for (auto& child : object.children_) SceneOf(*child, sceneId);
}

// Moves the entire tree from its root, even when given a child, because UnloadScene chooses by the
// scene of the root.
void World::KeepAcrossLoads(Object& object) { SceneOf(object.Root(), 0); }

// ---- Copies ----

void World::AllotCopyHandles(const Object& source, std::unordered_map<uint32_t, Handle>& map) {
  // Reserves handles for the whole subtree before anything is cloned, so that a Ref can be
  // redirected to a part of the copy that does not exist yet. Parts waiting for destruction are
  // left out here and in CopyTree, which must agree or `map.at` throws.
  map[source.handle_.index] = Registry::Allot();
  for (auto& component : source.components_)
    if (!component->pendingDestroy_) map[component->handle_.index] = Registry::Allot();
  for (auto& child : source.children_)
    if (!child->pendingDestroy_) AllotCopyHandles(*child, map);
}

Object& World::CopyTree(const Object& source, Object* parent, const std::unordered_map<uint32_t, Handle>& map) {
  auto object = std::unique_ptr<Object>(new Object(*this, source.name_));
  Object& copy = *object;
  copy.handle_ = map.at(source.handle_.index);
  Registry::Bind(copy.handle_, &copy, nullptr);
  copy.tag_ = source.tag_;
  copy.layer_ = source.layer_;
  copy.activeSelf_ = source.activeSelf_;
  copy.localPosition_ = source.localPosition_;
  copy.localRotation_ = source.localRotation_;
  copy.localScale_ = source.localScale_;
  copy.parent_ = parent;
  if (parent) {
    copy.sceneId_ = parent->sceneId_;
    // Set directly rather than through Propagate, since the copy has no components yet to notify.
    copy.activeInHierarchy_ = parent->activeInHierarchy_ && copy.activeSelf_;
    parent->children_.push_back(std::move(object));
  } else {
    copy.sceneId_ = buildingSceneId_ >= 0 ? buildingSceneId_ : activeSceneId_;
    copy.activeInHierarchy_ = copy.activeSelf_;
    roots_.push_back(std::move(object));
  }
  copy.Stamp();
  for (auto& component : source.components_) {
    if (component->pendingDestroy_) continue;
    std::unique_ptr<Component> clone;
    {
      // Redirection covers only the cloning itself; Refs copied later, in callbacks for instance,
      // keep their targets.
      Registry::Remap remap(map);
      clone = component->Clone();
    }
    clone->handle_ = map.at(component->handle_.index);
    clone->owner_ = &copy;
    Component& made = *clone;
    copy.components_.push_back(std::move(clone));
    ComponentMade(made);
  }
  for (auto& child : source.children_)
    if (!child->pendingDestroy_) CopyTree(*child, &copy, map);
  return copy;
}

Object& World::InstantiateUnbatched(const Object& source, Object* parent) {
  std::unordered_map<uint32_t, Handle> map;
  AllotCopyHandles(source, map);
  Object& copy = CopyTree(source, parent, map);
  // Only the top object is renamed; children keep the names that path searches rely on.
  copy.name_ = source.name_ + "(Clone)";
  return copy;
}

Object& World::Instantiate(const Object& source, Object* parent) {
  Batch batch(*this);
  return InstantiateUnbatched(source, parent);
}

Object& World::Instantiate(const Object& source, glm::vec2 position, Object* parent) {
  // The batch stays open until the position is set, so OnCreate and OnEnable already see the final
  // place.
  Batch batch(*this);
  Object& copy = InstantiateUnbatched(source, parent);
  copy.SetPosition(position);
  return copy;
}

// ---- Scenes ----

void World::RegisterScene(int index, std::string name, Builder build) {
  sceneInfo_[index] = {std::move(name), std::move(build)};
}

void World::LoadScene(int index, LoadMode mode) {
  // Checked at the call, so that a wrong index throws to the caller instead of surfacing at the
  // end of the frame.
  if (!sceneInfo_.count(index)) throw EngineError("no scene with build index " + std::to_string(index));
  pendingLoads_.push_back({index, mode});
}

void World::LoadScene(std::string_view name, LoadMode mode) {
  // With duplicate names the lowest build index wins, as the map is sorted by index.
  for (auto& [index, info] : sceneInfo_)
    if (info.name == name) return LoadScene(index, mode);
  throw EngineError("no scene named " + std::string(name));
}

int World::ActiveSceneIndex() const {
  for (auto& scene : scenes_)
    if (scene.id == activeSceneId_) return scene.index;
  return -1;
}

std::string World::ActiveSceneName() const {
  for (auto& scene : scenes_)
    if (scene.id == activeSceneId_) return scene.name;
  return {};
}

bool World::IsSceneLoaded(int index) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const Scene& scene) { return scene.index == index; });
}

void World::FlushLoads() {
  while (!pendingLoads_.empty()) {
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (const PendingLoad& load : loads) {
      if (load.mode == LoadMode::Alone) {
        // Iterates over a copy because UnloadScene erases from scenes_.
        for (auto& scene : std::vector<Scene>(scenes_))
          if (scene.id != 0) UnloadScene(scene.id);
      }
      BuildScene(load.index);
    }
  }
}

void World::UnloadScene(int sceneId) {
  // Gathered first because DestroyNow takes roots out of roots_, which would upset the loop.
  std::vector<Object*> doomed;
  for (auto& root : roots_)
    if (root->sceneId_ == sceneId) doomed.push_back(root.get());
  for (Object* object : doomed) DestroyNow(*object);
  std::erase_if(scenes_, [&](const Scene& scene) { return scene.id == sceneId; });
}

void World::BuildScene(int index) {
  const SceneInfo& info = sceneInfo_.at(index);
  const int id = nextSceneId_++;
  scenes_.push_back({id, index, info.name});
  // The first scene built becomes active, as does one built after the active scene was unloaded.
  // An added scene leaves the active one as it is.
  if (activeSceneId_ == 0 ||
      std::none_of(scenes_.begin(), scenes_.end(), [&](const Scene& scene) { return scene.id == activeSceneId_; }))
    activeSceneId_ = id;
  const int outer = buildingSceneId_;
  buildingSceneId_ = id;
  {
    // Closes before buildingSceneId_ is restored, so root objects made by the OnCreate and
    // OnEnable calls it releases also belong to this scene. If the builder throws, what it made so
    // far stays.
    Batch batch(*this);
    Guard("scene build", [&] { info.build(*this); });
  }
  buildingSceneId_ = outer;
}

// ---- Searches ----

std::vector<Object*> World::Roots() const {
  std::vector<Object*> roots;
  roots.reserve(roots_.size());
  for (auto& root : roots_)
    if (!root->pendingDestroy_) roots.push_back(root.get());
  return roots;
}

namespace {
Object* FindActive(Object& object, std::string_view name) {
  // An inactive or doomed object hides its whole subtree from the search.
  if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return nullptr;
  if (object.Name() == name) return &object;
  for (size_t i = 0; i < object.ChildCount(); ++i)
    if (Object* found = FindActive(object.ChildAt(i), name)) return found;
  return nullptr;
}
}  // namespace

Object* World::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (Object* root : Roots())
      if (Object* found = FindActive(*root, nameOrPath)) return found;
    return nullptr;
  }
  const std::string_view rootName = nameOrPath.substr(0, slash);
  // For "Canvas/Pause", roots named "Canvas" are asked for "Pause". If one lacks an active match,
  // the next root of that name is tried.
  for (Object* root : Roots())
    if (root->ActiveInHierarchy() && root->Name() == rootName)
      if (Object* found = root->Find(nameOrPath.substr(slash + 1)); found && found->ActiveInHierarchy()) return found;
  return nullptr;
}

size_t World::ObjectCount() const { return Registry::LiveCount(); }
// Counts components, not list entries: one that sits in three phase lists counts once.
size_t World::CallbackCount() const { return listed_; }

}  // namespace ember
