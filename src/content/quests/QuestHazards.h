#pragma once

namespace ember {
class Object;
}  // namespace ember

namespace ember::content {

// What makes a quest target dangerous, added to its template: each puts its component, trigger and look on
// the target or a child of it, and reads its damage from the target's enemy stats when it first activates.

/// The tower's blinking damage area.
void AddTowerArea(Object& tower);
/// The statue's turret that fires at the nearest member in range.
void AddStatueTurret(Object& statue);
/// The devil statue's turning laser and its meteor call.
void AddDevilStatueAttacks(Object& devilStatue);
/// The gargoyle's beam, which hurts only a team on the move.
void AddGargoyleBeam(Object& gargoyle);
/// The bomber's shots and its timed bomb.
void AddBomberKit(Object& bomber);
/// The goblin's wandering.
void AddGoblinWander(Object& goblin);

// Whole hazards, target and harm together, switched off under `root`.
Object& TowerTarget(Object& root, const char* name, bool withArrow);
Object& StatueTarget(Object& root, const char* name, bool withArrow);
Object& DevilStatueTarget(Object& root, const char* name, bool withArrow);

}  // namespace ember::content
