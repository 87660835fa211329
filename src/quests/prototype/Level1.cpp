/*
 * Keeps a flag for each object and pushes it out when its key comes in, then derives the fifth
 * object's state from the other four flags.
 */
#include "quests/prototype/Level1.h"

namespace ember::prototype {

namespace {
// The flag flips even if the object is gone, so the fifth object follows the flags.
void Flip(Ref<Object>& object, bool& active) {
  active = !active;
  if (Object* found = object.Get()) found->SetActive(active);
}
}  // namespace

void Level1::HandleInput(FunctionKey key) {
  switch (key) {
    case FunctionKey::F1: Flip(obj1, obj1Active); break;
    case FunctionKey::F2: Flip(obj2, obj2Active); break;
    case FunctionKey::F3: Flip(obj3, obj3Active); break;
    case FunctionKey::F4: Flip(obj4, obj4Active); break;
    case FunctionKey::Other: break;
  }
  obj5Active = obj1Active || obj2Active || obj3Active || obj4Active;
  if (Object* fifth = obj5.Get()) fifth->SetActive(obj5Active);
}

}  // namespace ember::prototype
