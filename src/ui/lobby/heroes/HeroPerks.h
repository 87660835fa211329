#pragma once

#include <string>
#include <vector>

#include "battle/UpgradeData.h"
#include "data/GameRecords.h"

namespace ember {

class SkillContainer;
class WeaponContainer;

namespace troop {

/// What a hero's level perks read as, one line per level from level 2 on, in the current language: a
/// passive's tip with its value; for a weapon the weapon's name at its level, and on a new line in brackets
/// what that level's card does. A perk of an unknown kind reads empty.
std::vector<std::string> PerkLines(const CharacterInfo& hero, const SkillContainer& skills,
                                   const WeaponContainer& weapons);

/// The card of the weapon a hero fights with at a level, as the battle gives it: the weapon of the last weapon
/// perk unlocked by that level, else the hero's own weapon; nullptr when the table does not know it.
const UpgradeData* WeaponCard(const CharacterInfo& hero, int heroLevel, const WeaponContainer& weapons);

/// The line of level `level` (from 2) as the pop-ups show it.
std::string PerkLine(int level, const std::string& text);

}  // namespace troop
}  // namespace ember
