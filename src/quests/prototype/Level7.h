#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember::prototype {

/// A maze laid from a grid of cells (1 is a wall, two units apart), with listed walls knocked out again.
/// The grid starts empty and nothing fills it, so the level lays and removes no walls.
class Level7 : public Behaviour<Level7> {
public:
  int mazeWidth = 10;
  int mazeHeight = 10;
  Ref<Object> wallPrefab;
  glm::vec2 mazeOffset{0, 0};
  std::vector<std::vector<int>> maze;
  std::vector<glm::ivec2> wallsToRemove;

  void OnFirstFrame() override;
};

}  // namespace ember::prototype
