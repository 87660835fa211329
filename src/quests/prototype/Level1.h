#pragma once
#include "engine/scene/World.h"

namespace ember::prototype {

/// A switchboard level: four keys switch four objects, and a fifth shows while any of them is on.
class Level1 : public Behaviour<Level1> {
public:
  enum class FunctionKey { F1, F2, F3, F4, Other };

  Ref<Object> obj1, obj2, obj3, obj4, obj5;
  bool obj1Active = true, obj2Active = true, obj3Active = true, obj4Active = true, obj5Active = true;

  void HandleInput(FunctionKey key);
};

}  // namespace ember::prototype
