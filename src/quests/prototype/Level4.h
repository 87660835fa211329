#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember::prototype {

/// Carves a maze by a random walk from the corner cell: each step opens the wall towards an unvisited
/// neighbour (the wall objects are named "x,y,Side"). The walk never backs up, so it ends at its first
/// dead end.
class Level4 : public Behaviour<Level4> {
public:
  int mazeSize = 0;
  float wallLength = 0;
  Ref<Object> wallPrefab;
  std::vector<std::vector<bool>> visited;

  void OnFirstFrame() override;
};

}  // namespace ember::prototype
