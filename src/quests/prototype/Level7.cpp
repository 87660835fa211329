/*
 * Builds the cell grid, places a wall for each cell holding 1, then gathers the root objects
 * tagged "Wall" and destroys those picked by wallsToRemove.
 */
#include "quests/prototype/Level7.h"

#include <algorithm>

namespace ember::prototype {

void Level7::OnFirstFrame() {
  // Negative sizes become 0 first, as a cast to size_t would make them huge.
  maze.assign(size_t(std::max(mazeWidth, 0)), std::vector<int>(size_t(std::max(mazeHeight, 0)), 0));
  if (const Object* wall = wallPrefab.Get()) {
    for (size_t i = 0; i < maze.size(); ++i) {
      for (size_t j = 0; j < maze[i].size(); ++j) {
        if (maze[i][j] != 1) continue;
        GetWorld().Instantiate(*wall, mazeOffset + glm::vec2(2.f * float(i), 2.f * float(j)));
      }
    }
  }
  std::vector<Object*> walls;
  for (Object* root : GetWorld().Roots()) {
    if (root->Tag() == "Wall") walls.push_back(root);
  }
  for (const glm::ivec2& cell : wallsToRemove) {
    // With mazeHeight 10, cell (2, 3) gives 2 * 10 + 3 = 23.
    const int index = cell.x * mazeHeight + cell.y;
    if (index < 0 || index >= int(walls.size())) continue;
    GetWorld().Destroy(*walls[size_t(index)]);
    walls.erase(walls.begin() + index);
  }
}

}  // namespace ember::prototype
