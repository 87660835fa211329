#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ember {

class Component;

namespace cast_detail {

inline constexpr std::ptrdiff_t kNotAT = PTRDIFF_MIN;
struct Slot {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = 0;
};

/// The answers for casts to T, by concrete type: open addressing over the type's address, grown at half full,
/// so that a look-up ends at an empty slot. The address is scattered by a multiplication: type descriptions lie
/// side by side in memory, and their plain addresses would fill runs of neighbouring slots.
template <class T>
struct Table {
  std::vector<Slot> slots = std::vector<Slot>(16);
  int shift = 64 - 4;  // 64 less the bits of the slots' count
  size_t used = 0;

  Slot& Find(const std::type_info* key) {
    const size_t mask = slots.size() - 1;
    for (size_t at = (reinterpret_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift;; at = (at + 1) & mask)
      if (slots[at].type == key || !slots[at].type) return slots[at];
  }

  static Table& Get() {
    thread_local Table table;
    return table;
  }
};

/// The first cast of a concrete type asks the language and keeps the answer. Kept out of line, so that the
/// look-up that every later cast makes stays small.
template <class T>
[[gnu::noinline]] std::ptrdiff_t Learn(Component* component, const std::type_info* type) {
  Table<T>& table = Table<T>::Get();
  T* cast = dynamic_cast<T*>(component);
  const std::ptrdiff_t offset =
      cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kNotAT;
  if (2 * (table.used + 1) > table.slots.size()) {
    std::vector<Slot> old(table.slots.size() * 2);
    old.swap(table.slots);
    --table.shift;
    for (const Slot& kept : old)
      if (kept.type) table.Find(kept.type) = kept;
  }
  table.Find(type) = {type, offset};
  ++table.used;
  return offset;
}

}  // namespace cast_detail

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
    const std::type_info* type = &typeid(*component);
    const cast_detail::Slot& slot = cast_detail::Table<T>::Get().Find(type);
    const std::ptrdiff_t offset = slot.type ? slot.offset : cast_detail::Learn<T>(component, type);
    if (offset == cast_detail::kNotAT) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
  }
}

}  // namespace ember
