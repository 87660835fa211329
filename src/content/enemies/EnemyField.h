#pragma once
#include "content/enemies/EnemyKinds.h"

namespace ember {
class EnemiesManager;
class LimitedArea;
class Object;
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

/// The object every enemy life is spawned on: the enemy, its body and capsule, the drop table and a marker.
Object& EnemyTemplate(Object& templates, const EnemyTable& table);
/// A kind's look: its figure with a two-frame walk, a hop, its facing, its hit spark and its skills; the
/// catalogue names the kinds its summons call.
Object& EnemyLook(Object& templates, const EnemyKindRow& row, const EnemyCatalogue* catalogue = nullptr);
/// The battle's safe zone: a trigger rectangle with its outline and four corner towers.
LimitedArea& BuildSafeZone(World& world);

}  // namespace ember::content
