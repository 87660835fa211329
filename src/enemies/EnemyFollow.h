#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Walks its object straight at a target, stopping short by a set distance.
class EnemyFollow : public Behaviour<EnemyFollow> {
public:
  float speed = 1;
  float stoppingDistance = 0;
  Ref<Object> target;

  void OnFrame() override;
};

/// Makes an enemy back away from the leader when it comes closer than 3 units; its own chase still runs.
class BackStep : public Behaviour<BackStep> {
public:
  static constexpr float kNear = 3;
  void OnFrame() override;
};

}  // namespace ember
