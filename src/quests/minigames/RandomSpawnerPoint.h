#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class MonsterSpawner;

/// Puts the cow king at one of several spots, drawn at the start: that spot's spawner stays, the rest go.
class RandomSpawnerPoint : public Behaviour<RandomSpawnerPoint> {
public:
  std::vector<Ref<MonsterSpawner>> bossSpawnPointList;
  int currentBossSpawnPointListIndex = 0;

  void OnFirstFrame() override;
};

}  // namespace ember
