#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ember {

class Component;
class Object;

/// The operations that animation events and timelines may call by name, registered once per component type:
///
///     Operations::Register<BossAttackAni>("Attack", &BossAttackAni::Attack);
///
/// A clip then names the operation, and every component on the target object whose type (or a base of it)
/// registered that name gets the call. This keeps clips as plain data without any reflection.
class Operations {
public:
  /// Registering a type's name again replaces the earlier entry, so this may run more than once.
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    auto call = [method](Component& component) {
      T* target = dynamic_cast<T*>(&component);
      if (target) (target->*method)();
      return target != nullptr;
    };
    auto& entries = Table()[std::move(name)];
    for (Entry& entry : entries)
      if (entry.type == typeid(T)) {
        entry.call = call;
        return;
      }
    entries.push_back({typeid(T), call});
  }
  /// Calls the operation on each component of `object` that has it; a throw ends only that call, and is
  /// reported. Returns how many were called.
  static int Call(Object& object, std::string_view name);
  static bool Exists(std::string_view name);

private:
  struct Entry {
    std::type_index type;
    std::function<bool(Component&)> call;  // false when the component is not of the type
  };
  static std::map<std::string, std::vector<Entry>, std::less<>>& Table();
};

}  // namespace ember
