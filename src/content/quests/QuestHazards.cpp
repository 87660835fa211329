#include "content/quests/QuestHazards.h"

namespace ember::content {

// The targets stand harmless until their hazards are added here.
void AddTowerArea(Object&) {}
void AddStatueTurret(Object&) {}
void AddDevilStatueAttacks(Object&) {}
void AddGargoyleBeam(Object&) {}
void AddBomberKit(Object&) {}
void AddGoblinWander(Object&) {}

}  // namespace ember::content
