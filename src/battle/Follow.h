#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace ember {

/// A chain of followers: each object after the first keeps within `distance` of the one before it, closing
/// in at no more than `speedLimit`. The team skills hang their followers on it; the formation itself does not
/// use it.
class Follow : public Behaviour<Follow> {
public:
  std::vector<Ref<Object>> objects;
  float distance = 1;
  float speedLimit = 5;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace ember
