#pragma once

#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/scene/World.h"

namespace ember {

namespace detail {
/// The full name of a type, namespace included.
template <class T>
std::string TypeName() {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : typeid(T).name();
  std::free(name);
  return text;
}

template <class T>
T& FindOrCreate(Ref<T>& instance) {
  if (!instance) {
    World& world = World::Current();
    instance = world.FindObjectOfType<T>(true);
    if (!instance) instance = world.Create(TypeName<T>() + " (Singleton)").template Add<T>();
  }
  return *instance;
}
}  // namespace detail

/// The base of a manager that lives for the whole run: `Instance` finds the one in the loaded scenes, or makes
/// it, and keeps it across scene loads.
template <class T>
class PersistentSingleton : public Behaviour<T> {
public:
  static T& Instance() {
    T& found = detail::FindOrCreate(instance);
    World::Current().KeepAcrossLoads(found.Owner());
    return found;
  }
  static bool Exists() { return static_cast<bool>(instance) || World::Current().FindObjectOfType<T>(true); }
  /// Destroys the instance's object, if there is one.
  static void ForceClose() {
    if (instance) World::Current().Destroy(instance->Owner());
    instance.Reset();
  }

private:
  static inline Ref<T> instance;
};

/// The same, for a manager that ends with its scene.
template <class T>
class SceneSingleton : public Behaviour<T> {
public:
  static T& Instance() { return detail::FindOrCreate(instance); }
  static void ForceClose() {
    if (instance) World::Current().Destroy(instance->Owner());
    instance.Reset();
  }

private:
  static inline Ref<T> instance;
};

}  // namespace ember
