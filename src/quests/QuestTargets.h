#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Enemy;
class QuestManager;
class Random;

/// The recurring pieces that quests are built from: targets copied from a quest's templates, the square of
/// four towers, statues scattered with a least spacing, and the minions a quest summons outside the normal
/// spawn cap. Targets are enemies of the obstacle kind that stand still; a target that counts toward the
/// goal goes under the quest's `allObjects` and keeps its arrow, a side object loses its arrow.
struct QuestTargets {
  /// Statue placements tried before the scatter settles for the last point drawn.
  static constexpr int kScatterTries = 40;

  /// Makes `target` a standing obstacle with these stats at `at` and switches it on; a side object loses its
  /// arrow.
  static Enemy& Ready(Enemy& target, glm::vec2 at, int hp, int damage, bool withArrow);
  /// Makes `bomber` a walking target at `at`: ten of the stage's hit-point units, its shots carrying one
  /// damage unit, at 2.3 units a second after the member followed.
  static Enemy& ReadyBomber(Enemy& bomber, glm::vec2 at, const QuestManager& units, bool withArrow);
  /// A switched-on copy of `source` at `at` under `parent` (none: the scene's root), with these stats.
  static Enemy& Place(const Object& source, Object* parent, glm::vec2 at, int hp, int damage, bool withArrow);
  /// Four towers at the corners of a square of half side `d` round `centre`: top left, top right, bottom
  /// left, bottom right.
  static std::vector<Ref<Enemy>> TowerSquare(const Object& source, Object* parent, glm::vec2 centre, float d, int hp,
                                             int damage, bool withArrow);
  /// Statue `index` + 1 of a scatter within `radius` of `centre`, at least `spacing` from each of `placed`.
  static Enemy& ScatterStatue(const Object& source, Object* parent, glm::vec2 centre, float radius, float spacing,
                              const std::vector<Ref<Enemy>>& placed, int index, int hp, int damage, bool withArrow);
  /// The scatter's radius for a safe zone of this width: 0.35 of it, to the nearest whole number.
  static float ScatterRadius(float safeZoneWidth);
  /// A uniform point of the disc of `radius` round `centre`.
  static glm::vec2 InDisc(Random& random, glm::vec2 centre, float radius);
  /// One minion of a kind drawn from the stage near `at`, aimed at `target` (the member followed when none):
  /// speed 2, the stage's stats of the moment. Nullptr outside a battle with a stage.
  static Enemy* SummonMinion(World& world, glm::vec2 at, float spread, Object* target = nullptr);
};

}  // namespace ember
