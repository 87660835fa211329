/*
 * Turns a hero's perk codes into text for the screens and finds the weapon card that applies at a
 * given level. A perk is a code and a value joined by an underscore, and WeaponOf decides for both
 * functions whether the code names a weapon. Entry 0 of levelCodeList belongs to level 2, entry 1
 * to level 3, and so on.
 */
#include "ui/lobby/heroes/HeroPerks.h"

#include <algorithm>

#include "data/SkillContainer.h"
#include "data/WeaponContainer.h"
#include "engine/util/Numbers.h"

namespace ember::troop {

namespace {

/// The weapon a perk's code names, or nullptr for a passive's key.
const WeaponDataGroup* WeaponOf(const WeaponContainer& weapons, const std::string& code) {
  const int number = ParseInt(code);
  auto found = std::ranges::find(weapons.weaponDatasList, number, &WeaponDataGroup::weaponCode);
  return found == weapons.weaponDatasList.end() ? nullptr : &*found;
}

}  // namespace

std::vector<std::string> PerkLines(const CharacterInfo& hero, const SkillContainer& skills,
                                   const WeaponContainer& weapons) {
  std::vector<std::string> lines;
  // Each perk adds exactly one entry, even when its text is empty, so a line's index still gives
  // its level.
  for (const std::string& perk : hero.levelCodeList) {
    const auto parts = Split(perk, '_');
    const std::string code = parts.empty() ? std::string() : parts[0];
    const std::string value = parts.size() > 1 ? parts[1] : std::string();
    const WeaponDataGroup* weapon = WeaponOf(weapons, code);
    if (!weapon) {
      lines.push_back(skills.GetSkillTip(code, value));
      continue;
    }
    const int level = ParseInt(value);
    std::string line = weapon->weaponUpgradeDataName + " Lv " + value;
    // Levels count from 1 and the list from 0: level 3 reads entry 2. A level outside the list, or
    // an empty entry, leaves just the name and level.
    if (level >= 1 && size_t(level) <= weapon->upgradesDataList.size() && weapon->upgradesDataList[size_t(level - 1)])
      line += "\n(" + weapon->upgradesDataList[size_t(level - 1)]->itemInfo + ")";
    lines.push_back(std::move(line));
  }
  return lines;
}

const UpgradeData* WeaponCard(const CharacterInfo& hero, int heroLevel, const WeaponContainer& weapons) {
  std::string chosen = hero.weaponSkillCode;
  // Entry k unlocks at level k + 2, so a hero at level 3 checks entries 0 and 1. A later weapon
  // perk replaces an earlier one, while passives leave the choice alone.
  for (size_t k = 0; k < hero.levelCodeList.size() && int(k) + 2 <= heroLevel; ++k) {
    const auto parts = Split(hero.levelCodeList[k], '_');
    if (!parts.empty() && WeaponOf(weapons, parts[0])) chosen = hero.levelCodeList[k];
  }
  const auto parts = Split(chosen, '_');
  const WeaponDataGroup* weapon = parts.empty() ? nullptr : WeaponOf(weapons, parts[0]);
  // A code without an underscore part means level 1.
  const int level = parts.size() > 1 ? ParseInt(parts[1]) : 1;
  if (!weapon || level < 1 || size_t(level) > weapon->upgradesDataList.size()) return nullptr;
  return weapon->upgradesDataList[size_t(level - 1)].get();
}

std::string PerkLine(int level, const std::string& text) { return "Lv " + std::to_string(level) + ": " + text; }

}  // namespace ember::troop
