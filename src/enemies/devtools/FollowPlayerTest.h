#pragma once
#include "engine/scene/World.h"

namespace ember {

class Body;

/// A development aid: flies its body straight at a target and removes itself on arrival.
class FollowPlayerTest : public Behaviour<FollowPlayerTest> {
public:
  static constexpr float kArrival = 0.1f;
  Ref<Object> palyer;
  Ref<Body> rgdbd2d;
  float speed = 1;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace ember
