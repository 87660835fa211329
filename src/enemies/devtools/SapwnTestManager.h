#pragma once
#include "engine/scene/World.h"

namespace ember {

/// A development aid: makes copies of one object on request.
class SapwnTestManager : public Behaviour<SapwnTestManager> {
public:
  Ref<Object> spawnTarget;

  /// A new copy of the target, or nullptr without one.
  Object* InstantiateTarget();
};

}  // namespace ember
