#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Ref.h"

namespace ember {

class Enemy;
class World;

/// The enemy searches every weapon shares.
struct TargetSearch {
  /// The nearest live enemy of a list in the plane; of equally near ones the earliest wins. Destroyed and
  /// switched-off entries are passed over. Nullptr for none.
  static Enemy* NearestEnemy(const std::vector<Ref<Enemy>>& enemies, glm::vec2 from);
  /// Every live enemy whose collider overlaps the circle, in the physics' order; an enemy with two colliders
  /// inside comes twice.
  static std::vector<Enemy*> EnemiesInCircle(World& world, glm::vec2 centre, float radius);
  /// Every live enemy in the loaded scenes, however far.
  static std::vector<Enemy*> EnemiesOnField(World& world);
  /// The nearest live enemy in the loaded scenes, or nullptr.
  static Enemy* NearestOnField(World& world, glm::vec2 from);
  /// The nearest live enemy within the circle, or nullptr.
  static Enemy* NearestInCircle(World& world, glm::vec2 centre, float radius);
};

}  // namespace ember
