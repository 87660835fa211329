#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "battle/QuestWindow.h"
#include "engine/scene/World.h"

namespace ember {

class LineRenderer;

/// The battle's safe zone: a rectangle round the team, drawn as an outline with a tower at each corner. A
/// hero who steps out loses 12% of its maximum HP at once and again every second until it comes back. The
/// zone is the object's unit square scaled by its local scale; its trigger collider decides inside.
class LimitedArea : public Behaviour<LimitedArea>, public SafeZoneControl {
public:
  static constexpr float kMoveSeconds = 5;

  float safeZoneX = 24;  // the designed full size, which the battle sets and bosses halve
  float safeZoneY = 40;
  float elapsedTime = kMoveSeconds;
  std::vector<Ref<Object>> towers;
  Ref<LineRenderer> outLine;
  std::vector<Ref<Object>> charList;  // the heroes outside, each hurt by its own routine

  void OnCreate() override;
  void OnStep() override;
  void OnTriggerExit(Collider& other) override;
  void OnTriggerEnter(Collider& other) override;

  /// Stands the zone on the leader at this size at once.
  void ResizeSafeZone(float x, float y) override;
  /// Moves and resizes the zone over 5 s, replacing any move under way.
  void ResizeMoveZone(float x, float y, glm::vec2 targetPosition);
  bool IsOutside(const Object& member) const;

private:
  Routine HurtOutside(Ref<Object> member);
  Routine MoveAndResize(glm::vec2 size, glm::vec2 target);
  RoutineHandle resizeCoru_;
};

}  // namespace ember
