#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ember {

class Component;

/// `dynamic_cast<T*>` of a component, with the answer kept per concrete type. Every object of one concrete type
/// has the same layout, so a cast to T either fails for all of them or lands at the same offset in each: the first
/// cast of a type asks the language, later ones look the answer up. Searches of the tree ask for a type against
/// every component they pass, and most of those casts fail, which is what a plain cast is slowest at.
/// `Base` is always `Component`; naming it through a parameter that is never deduced puts off asking for the
/// dynamic type until the cast is used, where `Component` is complete.
template <class T, class Base = Component>
T* CastComponent(std::type_identity_t<Base>* component) {
  if constexpr (std::is_same_v<T, Base>) {
    return component;
  } else {
    if (!component) return nullptr;
    static constexpr std::ptrdiff_t kNotAT = PTRDIFF_MIN;
    struct Slot {
      const std::type_info* type = nullptr;
      std::ptrdiff_t offset = 0;
    };
    // Open addressing over the type's address; grown at half full, so that a look-up ends at an empty slot.
    thread_local std::vector<Slot> slots(16);
    thread_local size_t used = 0;
    // Component is only declared here: a type that depends on T leaves the look-up to where the cast is made,
    // where Component is complete, as every compiler needs.
    using Whole = std::conditional_t<std::is_void_v<T>, void, Component>;
    const std::type_info* type = &typeid(static_cast<Whole&>(*component));
    auto find = [&](const std::type_info* key) -> Slot& {
      const size_t mask = slots.size() - 1;
      for (size_t at = (reinterpret_cast<std::uintptr_t>(key) >> 4) & mask;; at = (at + 1) & mask)
        if (slots[at].type == key || !slots[at].type) return slots[at];
    };
    Slot* slot = &find(type);
    if (!slot->type) {
      T* cast = dynamic_cast<T*>(component);
      const std::ptrdiff_t offset =
          cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kNotAT;
      if (2 * (used + 1) > slots.size()) {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        for (const Slot& kept : old)
          if (kept.type) find(kept.type) = kept;
      }
      slot = &find(type);
      *slot = {type, offset};
      ++used;
    }
    if (slot->offset == kNotAT) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot->offset);
  }
}

}  // namespace ember
