/*
 * Walks from cell (0, 0) to random unvisited neighbours, destroying the wall named after the cell
 * it leaves and the side it leaves by. Every pass marks a new cell, so the loop must end.
 */
#include "quests/prototype/Level4.h"

#include <string>

namespace ember::prototype {

void Level4::OnFirstFrame() {
  if (mazeSize < 1) return;  // no cell to start from
  visited.assign(size_t(mazeSize), std::vector<bool>(size_t(mazeSize), false));
  struct Step {
    int dx, dy;
    const char* side;
  };
  static constexpr Step kSteps[] = {{-1, 0, "Left"}, {1, 0, "Right"}, {0, -1, "Bottom"}, {0, 1, "Top"}};
  int x = 0, y = 0;
  visited[0][0] = true;
  for (;;) {
    std::vector<const Step*> open;
    for (const Step& step : kSteps) {
      const int nx = x + step.dx, ny = y + step.dy;
      // The range tests come first because they guard the index into visited.
      if (nx >= 0 && ny >= 0 && nx < mazeSize && ny < mazeSize && !visited[size_t(nx)][size_t(ny)])
        open.push_back(&step);
    }
    if (open.empty()) return;
    const Step& picked = *open[size_t(GetWorld().GetRandom().Range(0, int(open.size())))];
    // Leaving (0, 0) to the right destroys "0,0,Right" and moves to (1, 0).
    const std::string wall = std::to_string(x) + "," + std::to_string(y) + "," + picked.side;
    if (Object* found = GetWorld().Find(wall)) GetWorld().Destroy(*found);
    x += picked.dx;
    y += picked.dy;
    visited[size_t(x)][size_t(y)] = true;
  }
}

}  // namespace ember::prototype
