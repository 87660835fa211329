#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "engine/util/AStar.h"

namespace ember {

class LineRenderer;

/// Hashes a grid node by its two coordinates; nodes are always snapped, so equal nodes are equal floats.
struct GridNodeHash {
  size_t operator()(const glm::vec2& node) const;
};

/// Walks its object to a commanded point along an A* path on a square grid, going round colliders on the
/// obstacle layers. It moves a fixed step per frame, so its speed follows the frame rate, as the cow mode's
/// goblin was tuned with.
class Pathfinder : public Behaviour<Pathfinder> {
public:
  enum class PathfinderState { MovePathfinder = 0, Ready = 1 };
  using NodeMap = std::unordered_map<glm::vec2, float, GridNodeHash>;
  static constexpr int kPatience = 1000;

  float gridSize = 0.5f;
  float speed = 0.05f;  // world units per frame
  uint32_t obstacles = 0;
  bool searchShortcut = false;
  bool snapToGrid = false;
  glm::vec2 targetNode{0, 0};
  std::vector<glm::vec2> path;
  std::vector<glm::vec2> pathLeftToGo;
  bool drawDebugLines = false;
  Ref<Animator> animator;
  PathfinderState pathfinderState = PathfinderState::Ready;

  Pathfinder() = default;
  Pathfinder(const Pathfinder& other);

  void OnEnable() override;
  void OnFrame() override;

  void GetMoveCommand(glm::vec2 target);
  glm::vec2 GetClosestNode(glm::vec2 point) const;
  float GetDistance(glm::vec2 a, glm::vec2 b) const;
  NodeMap GetNeighbourNodes(glm::vec2 node) const;
  std::vector<glm::vec2> ShortenPath(const std::vector<glm::vec2>& nodes) const;

private:
  bool Clear(glm::vec2 from, glm::vec2 to) const;
  void SwitchAnimator(bool on);
  void DrawRemaining();

  std::shared_ptr<AStar<glm::vec2, GridNodeHash>> search_;
};

}  // namespace ember
