/*
 * Gives objects and components handles made of a slot index and a generation. Allot reserves a
 * slot, Bind fills in its pointers, and Release clears it and raises the generation, so older
 * handles stop matching. While a Remap exists, Remapped turns handles to copied things into
 * handles to their copies on that thread.
 */
#include "engine/scene/Ref.h"

namespace ember {
namespace {
thread_local const std::unordered_map<uint32_t, Handle>* activeRemap = nullptr;
size_t liveCount = 0;
}  // namespace

std::vector<uint32_t>& Registry::FreeList() {
  static std::vector<uint32_t> free;
  return free;
}

Handle Registry::Allot() {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = uint32_t(slots.size());
    slots.emplace_back();
  }
  ++liveCount;
  // Slot 5 released at generation 3 comes back as {5, 4}, which an old {5, 3} doesn't match.
  return {index, slots[index].generation};
}

void Registry::Bind(Handle handle, Object* object, Component* component) {
  Slot& slot = Slots().at(handle.index);
  slot.object = object;
  slot.component = component;
}

void Registry::Release(Handle handle) {
  auto& slots = Slots();
  if (handle.index == 0 || handle.index >= slots.size()) return;
  Slot& slot = slots[handle.index];
  // A second release of the same handle stops here, so an index never enters the free list twice.
  if (slot.generation != handle.generation) return;
  slot = Slot{nullptr, nullptr, slot.generation + 1};
  FreeList().push_back(handle.index);
  --liveCount;
}

size_t Registry::LiveCount() { return liveCount; }

// Only the map's address is kept, so the map must outlive the Remap.
Registry::Remap::Remap(const std::unordered_map<uint32_t, Handle>& map) { activeRemap = &map; }
Registry::Remap::~Remap() { activeRemap = nullptr; }

Handle Registry::Remapped(Handle handle) {
  if (!activeRemap || handle.index == 0) return handle;
  auto found = activeRemap->find(handle.index);
  if (found == activeRemap->end()) return handle;
  // Only a handle to the very generation that was copied follows the copy.
  const Slot& slot = Slots()[handle.index];
  return slot.generation == handle.generation ? found->second : handle;
}

}  // namespace ember
