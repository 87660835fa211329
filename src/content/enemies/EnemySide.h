#pragma once
#include <vector>

#include "engine/scene/Ref.h"

namespace ember {
class LevelMainGame;
class Object;
class World;
}  // namespace ember

namespace ember::content {

/// Puts the enemy side into the battle scene: the enemy manager with stage 1's kinds, the safe zone, the
/// links from the enemies to the members, damage numbers, pick-ups and the controller, the weapons with the
/// members' starting weapons, and the rocket launcher in the card pool. The stage's record gets its walkers
/// and bosses on the first frame, once the map has handed it over.
void BuildEnemySide(World& world, LevelMainGame& controller, const std::vector<Ref<Object>>& members);
/// Lets enemies, their shots and the quests' hazards hurt the Character on `member`: the team's members, and
/// the characters a quest protects.
void MakeEnemyTarget(Object& member);

}  // namespace ember::content
