#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

/// Objects addressed by a number of the designers' choosing.
class ObjectSlotList : public Behaviour<ObjectSlotList> {
public:
  struct ObjectSlot {
    int indexInt = 0;
    Ref<Object> obj;
  };
  std::vector<ObjectSlot> objectSlots;

  void Init_ObjectSlotList();
  /// Shows or hides the first slot with that number; no such slot changes nothing.
  void Active_ObjectSlot(int index, bool isOn);
  Object* Return_ObjectSlot(int index) const;
};

}  // namespace ember
