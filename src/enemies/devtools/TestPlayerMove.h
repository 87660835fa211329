#pragma once
#include "engine/scene/World.h"

namespace ember {

/// A development aid: walks to its target, rests a second, then sends the target between the origin and
/// (1, 1) and walks after it again, for ever.
class TestPlayerMove : public Behaviour<TestPlayerMove> {
public:
  Ref<Object> target;
  float speed = 1;

  void OnFirstFrame() override { Start(Walk(), "Walk"); }

private:
  Routine Walk();
};

}  // namespace ember
