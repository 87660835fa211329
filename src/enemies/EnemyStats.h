#pragma once
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "platform/Color.h"

namespace ember {

/// One life's numbers of an enemy, replaced at every spawn.
struct EnemyStats {
  int hp = 999;
  int damage = 1;  // contact damage; 0 for an enemy that shoots instead
  int experience_reward = 400;
  int defensive = 0;  // taken off every hit
  float moveSpeed = 1;

  /// Scales HP and damage by the factor, truncating.
  void ApplyProgress(float progress);
};

/// An enemy kind as the designers make it: its name, its look (a template whose copy becomes the enemy's
/// visual, with the kind's skills and parts on it) and its stats, of which the spawners take the speed.
struct EnemyData {
  std::string Name;
  Ref<Object> animatedTemplate;
  EnemyStats stats;
};

}  // namespace ember
