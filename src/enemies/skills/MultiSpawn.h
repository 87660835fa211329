#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Marks a boss kind that comes as a pack: one queued spawn puts `spawnCount` of it on the field.
class MultiSpawn : public Behaviour<MultiSpawn> {
public:
  int spawnCount = 0;
};

}  // namespace ember
