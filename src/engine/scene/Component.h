#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

namespace ember {

class Object;
class World;
class Collider;

/// A piece of behaviour on an object. The engine calls it back at fixed points of the frame:
/// OnCreate once, OnEnable and OnDisable at every change, OnFirstFrame before its first frame,
/// then OnStep, OnFrame and OnLateFrame, and OnDestroy at the end. Copies are made with the
/// copy constructor, so a component's fields are its state; callbacks hold a Ref, never `this`.
class Component {
public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  /// A copy of this component for a copied object (see Behaviour).
  virtual std::unique_ptr<Component> Clone() const = 0;
  /// Callback order across types: lower runs first; within one, parents before children, then by creation.
  virtual int Priority() const { return 0; }

  Object& Owner() const;
  World& GetWorld() const;
  Handle GetHandle() const { return handle_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active with all its ancestors.
  bool IsActiveAndEnabled() const { return effective_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Routines end when their object or an ancestor is switched off.
  RoutineHandle Start(Routine routine, std::string name = {});
  void Stop(const RoutineHandle& routine);
  void Stop(std::string_view name);
  void StopAll();

  // Delayed calls go on while the object is off, stack, and die with the component. Scaled time.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Shorthands for the owner's transform and components.
  glm::vec2 Position() const;
  void SetPosition(glm::vec2 position);
  template <class T>
  T* Get() const;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnFirstFrame() {}
  virtual void OnStep() { hooks_ &= ~kStepHook; }
  virtual void OnFrame() { hooks_ &= ~kFrameHook; }
  virtual void OnLateFrame() { hooks_ &= ~kLateHook; }
  virtual void OnDestroy() {}
  virtual void OnQuit() {}
  /// The object or an ancestor changed parent.
  virtual void OnParentChanged() {}

  // Contacts: triggers get the Trigger calls, solid pairs the Collision calls.
  virtual void OnTriggerEnter(Collider&) { contactHooks_ &= ~kTriggerEnterHook; }
  virtual void OnTriggerStay(Collider&) { contactHooks_ &= ~kTriggerStayHook; }
  virtual void OnTriggerExit(Collider&) { contactHooks_ &= ~kTriggerExitHook; }
  virtual void OnCollisionEnter(Collider&) { contactHooks_ &= ~kCollisionEnterHook; }
  virtual void OnCollisionStay(Collider&) { contactHooks_ &= ~kCollisionStayHook; }
  virtual void OnCollisionExit(Collider&) { contactHooks_ &= ~kCollisionExitHook; }
  /// Contact calls in the order of ContactHook's bits: the physics skips a component once it has shown that its
  /// type has no such call.
  enum ContactHook : uint8_t {
    kTriggerEnterHook = 1,
    kTriggerStayHook = 2,
    kTriggerExitHook = 4,
    kCollisionEnterHook = 8,
    kCollisionStayHook = 16,
    kCollisionExitHook = 32,
  };
  bool HasContactHook(ContactHook hook) const { return contactHooks_ & hook; }

private:
  friend class Object;
  friend class World;
  enum : uint8_t { kStepHook = 1, kFrameHook = 2, kLateHook = 4 };

  Object* owner_ = nullptr;
  Handle handle_;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool effective_ = false;
  bool firstFrameQueued_ = false;
  bool firstFrameDone_ = false;
  bool pendingDestroy_ = false;
  bool listed_ = false;
  bool batched_ = false;  // made inside a batch that has not ended yet
  uint8_t hooks_ = kStepHook | kFrameHook | kLateHook;
  uint8_t contactHooks_ = 63;
  struct OrderKey {
    int priority = 0;
    int depth = 0;
    uint64_t serial = 0;
    auto operator<=>(const OrderKey&) const = default;
  } orderKey_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

/// The base of every game component: supplies the copy that the engine makes of it.
template <class T>
class Behaviour : public Component {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

template <class U>
Handle HandleOfTarget(U* target) {
  if constexpr (std::is_base_of_v<Component, U> || std::is_same_v<U, Object>) {
    return target->GetHandle();
  } else {
    return dynamic_cast<Component&>(*target).GetHandle();
  }
}

}  // namespace ember
