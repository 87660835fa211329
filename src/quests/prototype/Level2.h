#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember::prototype {

/// Scatters obstacles round the player and replaces those the player has left behind.
class Level2 : public Behaviour<Level2> {
public:
  Ref<Object> player;
  Ref<Object> obstaclePrefab;
  float spawnDistance = 5;
  int obstacleCount = 10;
  std::vector<Ref<Object>> obstacles;

  void OnFirstFrame() override;
  void SpawnObstacles();

private:
  Ref<Object> Spawn(glm::vec2 around);
};

}  // namespace ember::prototype
