/*
 * Movement runs along a square grid: `GetMoveCommand` snaps both ends to nodes, lets A* search
 * between them and stores the waypoints, and `OnFrame` walks them one by one. The search calls
 * back for distances and for neighbours not cut off by an obstacle. `pathLeftToGo` is the live
 * route and shrinks from the front, while `path` keeps the full search result.
 */
#include "quests/minigames/Pathfinder.h"

#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/util/Numbers.h"

namespace ember {

size_t GridNodeHash::operator()(const glm::vec2& node) const {
  const size_t x = std::hash<float>{}(node.x);
  // The shifts make the order of x and y matter; a plain xor would give (1, 2) and (2, 1) the same
  // hash.
  return x ^ (std::hash<float>{}(node.y) + 0x9e3779b97f4a7c15ull + (x << 6) + (x >> 2));
}

// The search calls back into the component that owns it, so a copy builds its own.
Pathfinder::Pathfinder(const Pathfinder& other)
    : Behaviour(other),
      gridSize(other.gridSize),
      speed(other.speed),
      obstacles(other.obstacles),
      searchShortcut(other.searchShortcut),
      snapToGrid(other.snapToGrid),
      targetNode(other.targetNode),
      path(other.path),
      pathLeftToGo(other.pathLeftToGo),
      drawDebugLines(other.drawDebugLines),
      animator(other.animator),
      pathfinderState(other.pathfinderState) {}

void Pathfinder::OnEnable() {
  // The callbacks below hold `this`, so the search must belong to this very component; once built,
  // it is kept when the component is enabled again.
  if (search_) return;
  search_ = std::make_shared<AStar<glm::vec2, GridNodeHash>>(
      [this](const glm::vec2& a, const glm::vec2& b) { return GetDistance(a, b); },
      [this](const glm::vec2& node) { return GetNeighbourNodes(node); }, kPatience);
}

glm::vec2 Pathfinder::GetClosestNode(glm::vec2 point) const {
  // With a `gridSize` of 0.5, x = 1.3 becomes 2.6 cells, rounds to 3 and lands on 1.5.
  return {float(RoundHalfEven(point.x / gridSize)) * gridSize, float(RoundHalfEven(point.y / gridSize)) * gridSize};
}

float Pathfinder::GetDistance(glm::vec2 a, glm::vec2 b) const {
  const glm::vec2 d = b - a;
  // This is the squared distance, which is why `OnFrame` compares it with `speed * speed`; a
  // change here must be matched there.
  return d.x * d.x + d.y * d.y;
}

bool Pathfinder::Clear(glm::vec2 from, glm::vec2 to) const {
  return !PhysicsWorld::Of(GetWorld()).LineCast(from, to, obstacles);
}

Pathfinder::NodeMap Pathfinder::GetNeighbourNodes(glm::vec2 node) const {
  NodeMap neighbours;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      if (i == 0 && j == 0) continue;
      const glm::vec2 step{gridSize * float(i), gridSize * float(j)};
      // The key is snapped again so that float drift cannot turn one cell into two nodes. The cost
      // is the step's true length, so a diagonal costs about 1.41 times a straight step.
      if (Clear(node, node + step)) neighbours[GetClosestNode(node + step)] = glm::length(step);
    }
  }
  return neighbours;
}

// From each node the route jumps to the farthest node in clear sight, then goes on from the one
// after it. If node 0 of five sees as far as 2, and 3 sees 4, the result is 0, 2, 3, 4, 4.
// Repeated points do no harm, as `OnFrame` drops a waypoint it already stands on.
std::vector<glm::vec2> Pathfinder::ShortenPath(const std::vector<glm::vec2>& nodes) const {
  std::vector<glm::vec2> result;
  const size_t m = nodes.size();
  for (size_t i = 0; i < m;) {
    result.push_back(nodes[i]);
    size_t k = i;
    for (size_t far = m - 1; far > i; --far) {
      if (Clear(nodes[i], nodes[far])) {
        k = far;
        break;
      }
    }
    result.push_back(nodes[k]);
    i = k + 1;
  }
  if (m > 0) result.push_back(nodes[m - 1]);
  return result;
}

void Pathfinder::SwitchAnimator(bool on) {
  if (Animator* clip = animator.Get()) clip->SetEnabled(on);
}

void Pathfinder::GetMoveCommand(glm::vec2 target) {
  // A command can come before the component was enabled, or to a copy, which starts without a
  // search.
  if (!search_) OnEnable();
  auto found = search_->FindPath(GetClosestNode(Position()), GetClosestNode(target));
  // When no route is found, the current route and the animation carry on unchanged.
  if (!found) return;
  path = std::move(*found);
  SwitchAnimator(true);
  if (searchShortcut && !path.empty()) {
    pathLeftToGo = ShortenPath(path);
    return;
  }
  pathLeftToGo = path;
  // The exact target is added only to an unshortened route; a shortened one ends on the grid node
  // nearest to it.
  if (!snapToGrid) pathLeftToGo.push_back(target);
}

void Pathfinder::OnFrame() {
  if (!pathLeftToGo.empty()) {
    const glm::vec2 waypoint = pathLeftToGo.front();
    const glm::vec2 toward = waypoint - Position();
    const float distance = glm::length(toward);
    // `speed` is the distance per frame, not per second. The test avoids dividing by zero when
    // already on the waypoint.
    if (distance > 1e-5f) SetPosition(Position() + toward / distance * speed);
    // Less than one step away counts as arrived, and snapping stops the mover from swinging back
    // and forth across the point.
    if (GetDistance(Position(), waypoint) < speed * speed) {
      SetPosition(waypoint);
      pathLeftToGo.erase(pathLeftToGo.begin());
      // The state changes only on reaching a waypoint: `Ready` at the last one, moving at those
      // before it.
      pathfinderState = pathLeftToGo.empty() ? PathfinderState::Ready : PathfinderState::MovePathfinder;
      if (pathLeftToGo.empty()) SwitchAnimator(false);
    }
  }
  if (drawDebugLines) DrawRemaining();
}

// The remaining waypoints go to a world-space line on the same object, when it has one.
void Pathfinder::DrawRemaining() {
  LineRenderer* line = Get<LineRenderer>();
  if (!line) return;
  line->worldSpace = true;
  // A finished route copies an empty list, which clears the line.
  line->points = pathLeftToGo;
}

}  // namespace ember
