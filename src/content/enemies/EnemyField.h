#pragma once
#include "content/enemies/EnemyKinds.h"

namespace ember {
class EnemiesManager;
class LimitedArea;
class World;
}  // namespace ember

namespace ember::content {

/// What a battle's enemy side is made of once built.
struct EnemyField {
  EnemiesManager* manager = nullptr;
  EnemyCatalogue* catalogue = nullptr;
  std::vector<const EnemyData*> walkers;  // the stage's three kinds
  const EnemyData* middleBoss = nullptr;
  const EnemyData* finalBoss = nullptr;
  std::vector<const EnemyData*> middleBosses, finalBosses;  // every boss of the table, for the endless map
};

/// Builds the enemy manager of one stage: the enemy template, each kind's look, the death puff, the
/// formations and the dragon flocks, from the enemy table.
EnemyField BuildEnemyField(World& world, const EnemyTable& table, int stage);

/// The battle's safe zone: a trigger rectangle with its outline and four corner towers.
LimitedArea& BuildSafeZone(World& world);

}  // namespace ember::content
