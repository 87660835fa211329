#pragma once
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/ComponentCast.h"
#include "engine/util/Errors.h"

namespace ember {

class Object;
class Component;

/// A slot in the table of live objects and components. Its generation grows at each destruction,
/// so a handle that still names the old generation reads as empty.
struct Handle {
  uint32_t index = 0;  // 0 is never allotted: a default handle is empty
  uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

/// The table behind every Ref. Objects and components register here when they are made.
class Registry {
public:
  static Handle Allot();
  static void Bind(Handle handle, Object* object, Component* component);
  static void Release(Handle handle);
  // Inline: every Ref read comes through here, and a crowd reads thousands of them at each step.
  static Object* ObjectAt(Handle handle) {
    const Slot* slot = Find(handle);
    return slot ? slot->object : nullptr;
  }
  static Component* ComponentAt(Handle handle) {
    const Slot* slot = Find(handle);
    return slot ? slot->component : nullptr;
  }
  static size_t LiveCount();

  /// While a copy is being made, handles into the copied subtree are redirected to the copy.
  class Remap {
  public:
    explicit Remap(const std::unordered_map<uint32_t, Handle>& map);
    ~Remap();
    Remap(const Remap&) = delete;
    Remap& operator=(const Remap&) = delete;
  };
  static Handle Remapped(Handle handle);

private:
  struct Slot {
    Object* object = nullptr;
    Component* component = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
  }
  static const Slot* Find(Handle handle) {
    const std::vector<Slot>& slots = Slots();
    if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? &slot : nullptr;
  }
  static std::vector<uint32_t>& FreeList();
};

/// The handle of an object, a component, or an interface that a component implements (see Component.h).
template <class U>
Handle HandleOfTarget(U* target);

/// A handle to an object or component that tests empty once its target is destroyed.
/// Using an empty one throws, which ends only the running callback or routine.
/// Copying a Ref while a template is being copied points it into the copy when its target was copied too.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? HandleOf(target) : Handle{}) {}
  Ref(T& target) : handle_(HandleOf(&target)) {}
  Ref(const Ref& other) : handle_(Registry::Remapped(other.handle_)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : handle_(Registry::Remapped(other.GetHandle())) {}
  Ref& operator=(const Ref& other) = default;

  /// The target, or nullptr once it is destroyed.
  T* Get() const {
    if constexpr (std::is_same_v<T, Object>) {
      return Registry::ObjectAt(handle_);
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(Registry::ComponentAt(handle_));
    } else {
      // An interface: the battle's links are read this way by every enemy at every step.
      return CastComponent<T>(Registry::ComponentAt(handle_));
    }
  }
  T& operator*() const { return Checked(); }
  T* operator->() const { return &Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { handle_ = {}; }
  Handle GetHandle() const { return handle_; }

private:
  T& Checked() const {
    T* target = Get();
    if (!target) throw EngineError("empty reference used");
    return *target;
  }
  template <class U>
  static Handle HandleOf(U* target) {
    return HandleOfTarget(target);
  }
  Handle handle_;
};

}  // namespace ember
