#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/util/Random.h"

namespace ember {

/// The running game: every object of every loaded scene, the clocks, the random source,
/// the order in which components are called, and the deferred work of a frame (destruction, loads).
class World {
public:
  enum class LoadMode { Alone, Added };
  enum class Phase { BeforeFrame, Step, AfterFrame, EndOfFrame };
  using Builder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// The world that is running now.
  static World& Current();
  static bool Exists();

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Random& GetRandom() { return Random::Shared(); }

  // Making and unmaking.
  /// A new root object in the scene being built, or else the active scene.
  Object& Create(std::string name);
  /// A copy of a template or a live object, named with "(Clone)"; its local pose is kept under the new parent.
  Object& Instantiate(const Object& source, Object* parent = nullptr);
  Object& Instantiate(const Object& source, glm::vec2 position, Object* parent = nullptr);
  /// Both happen at the end of the frame; searches skip what waits for it.
  void Destroy(Object& object);
  void Destroy(Component& component);
  /// Destroys at once rather than at the end of the frame: for layout tools that lay a fresh set over the
  /// old one. Not for an object whose own callback is running. One already queued waits for its turn.
  void DestroyImmediate(Object& object);
  /// Keeps a root object (and its subtree) across scene loads.
  void KeepAcrossLoads(Object& object);

  /// Defers OnCreate and OnEnable of everything made until the batch ends, so that builders can
  /// set fields first. Scene builders and copies run inside one.
  class Batch {
  public:
    explicit Batch(World& world);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    World& world_;
  };

  // Scenes, by build index.
  void RegisterScene(int index, std::string name, Builder build);
  /// Deferred to the end of the frame: the caller goes on in the old scene.
  void LoadScene(int index, LoadMode mode = LoadMode::Alone);
  void LoadScene(std::string_view name, LoadMode mode = LoadMode::Alone);
  int ActiveSceneIndex() const;
  std::string ActiveSceneName() const;
  bool IsSceneLoaded(int index) const;
  bool IsLoadPending() const { return !pendingLoads_.empty(); }
  std::vector<Object*> Roots() const;

  // Searches skip objects waiting for destruction.
  /// An active object by name, or by path from a root ("Canvas/Pause").
  Object* Find(std::string_view nameOrPath) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Object* root : Roots())
      if (T* found = root->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Object* root : Roots()) {
      auto more = root->GetAllInChildren<T>(includeInactive);
      found.insert(found.end(), more.begin(), more.end());
    }
    return found;
  }

  // The frame.
  /// Runs one frame of 1/60 s: first frames, the physics steps that are due, frame and late callbacks,
  /// routines and delayed calls, then destruction and scene loads.
  void Tick();
  /// Engine modules (physics, input, drawing) hook into fixed points of the frame.
  void AddHook(Phase phase, std::function<void()> hook);
  /// Calls OnQuit everywhere.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  /// Runs first frames that are due; physics calls this before contacts too.
  void RunFirstFrames();
  /// Runs a callback on behalf of an engine module (contacts, input): a throw ends only it, and is reported.
  template <class Call>
  void RunGuarded(const char* what, Call&& call) {
    Guard(what, std::forward<Call>(call));
  }
  size_t ObjectCount() const;
  size_t CallbackCount() const;
  /// Routines that have not ended, and delayed calls still waiting.
  size_t RoutineCount() const { return routines_.size(); }
  size_t DelayedCallCount() const { return delayed_.size(); }

private:
  friend class Object;
  friend class Component;
  struct Scene {
    int id;
    int index;
    std::string name;
  };
  struct Entry {
    Component::OrderKey key;
    Component* component;
  };
  struct DelayedCall {
    Handle owner;
    std::string name;
    double at;
    float interval;  // below 0 for a single call
    std::function<void()> call;
    bool cancelled = false;
  };
  struct PendingLoad {
    int index;
    LoadMode mode;
  };
  struct SceneInfo {
    std::string name;
    Builder build;
  };

  // Called by Object and Component.
  void ObjectMade(Object& object);
  void ComponentMade(Component& component);
  void ActivityChanged(Object& object);
  void Enter(Component& component);
  void Leave(Component& component);
  void List(Component& component);
  void Unlist(Component& component);
  void QueueFirstFrame(Component& component);
  void KillRoutines(Component& component);
  void StartRoutine(Component& component, const std::shared_ptr<RoutineState>& state);
  void ReleaseTree(Object& object);
  std::unique_ptr<Object> Detach(Object& object);
  void AdoptRoot(std::unique_ptr<Object> object);

  /// Runs one callback; a throw ends only it, and is reported.
  template <class Call>
  void Guard(const char* what, Call&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Errors::Report(std::string(what) + ": " + error.what());
    } catch (...) {
      Errors::Report(std::string(what) + ": unknown exception");
    }
  }
  void RunPhase(int phase, void (Component::*callback)());
  static uint8_t HookOf(int phase) { return uint8_t(1u << phase); }
  void ResumeRoutines(bool inStep, bool endOfFrame);
  bool IsDue(const Wait& wait, bool inStep, bool endOfFrame) const;
  void RunDelayedCalls();
  void FlushDestroyed();
  void FlushLoads();
  void UnloadScene(int sceneId);
  void BuildScene(int index);
  void MergeInserts();
  void AllotCopyHandles(const Object& source, std::unordered_map<uint32_t, Handle>& map);
  Object& CopyTree(const Object& source, Object* parent, const std::unordered_map<uint32_t, Handle>& map);
  Object& InstantiateUnbatched(const Object& source, Object* parent);
  void Propagate(Object& object, bool parentActive);
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  void SceneOf(Object& object, int sceneId);

  Time time_;
  float stepAccumulator_ = 0;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Scene> scenes_;
  int activeSceneId_ = 0;
  int buildingSceneId_ = -1;
  int nextSceneId_ = 1;
  std::map<int, SceneInfo> sceneInfo_;
  std::vector<PendingLoad> pendingLoads_;
  /// One call list per phase (step, frame, late frame), each sorted by the order key. A component leaves a phase's
  /// list for good once it turns out not to have that callback, so components that only hold state (bodies,
  /// colliders, pictures) cost nothing in a phase after their first frame.
  static constexpr int kPhases = 3;
  struct CallList {
    std::vector<Entry> entries;
    std::vector<Entry> pendingInserts;
    size_t tombstones = 0;
  };
  CallList order_[kPhases];
  size_t listed_ = 0;
  int iterating_ = 0;
  std::vector<Handle> firstFrames_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<DelayedCall> delayed_;
  std::vector<Handle> destroyQueue_;
  int batchDepth_ = 0;
  std::vector<Handle> batchMade_;
  uint64_t nextSerial_ = 1;
  std::vector<std::function<void()>> hooks_[4];
  bool quitRequested_ = false;
};

}  // namespace ember
