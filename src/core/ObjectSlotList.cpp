/*
 * Finds an object by a linear search on the slot numbers, so among duplicates the first slot wins,
 * and a slot holding no object reads the same as a missing slot.
 */
#include "core/ObjectSlotList.h"

#include "engine/scene/World.h"

namespace ember {

void ObjectSlotList::Init_ObjectSlotList() {
  for (ObjectSlot& slot : objectSlots) {
    if (slot.obj) slot.obj->SetActive(false);
  }
}

void ObjectSlotList::Active_ObjectSlot(int index, bool isOn) {
  if (Object* object = Return_ObjectSlot(index)) object->SetActive(isOn);
}

Object* ObjectSlotList::Return_ObjectSlot(int index) const {
  for (const ObjectSlot& slot : objectSlots) {
    if (slot.indexInt == index) return slot.obj.Get();
  }
  return nullptr;
}

}  // namespace ember
