#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "battle/UpgradeData.h"
#include "engine/scene/World.h"
#include "engine/util/Numbers.h"

namespace ember {

class GameManager;
class HolderDPS;

/// One perk of a hero: a passive key (up to three digits) with its value, or a weapon code with its level.
struct CharacterLevelCode {
  std::string level;  // "Level" + the hero level it unlocks at
  std::string SkillCodeKey;
  std::string CodeValue;
};

/// A hero's perks, one per level from level 2 on.
struct CharacterLevelInfo {
  std::string CharacterKey;
  std::string CharacterName;
  std::string basicWeaponSkillCode;
  std::string basicWeaponLevel;
  CharacterLevelCode weaponTopLevel;
  std::vector<CharacterLevelCode> characterLevelCodesList;
};

struct AttackCharacterInfo {
  std::string attackCharacterKey;
  std::string characterLevel;  // "Level" + the hero's current level
};

/// Applies one perk to a team position: a passive on its sheet, or a weapon at a level on its member.
class CharacterLevelCodeSearch {
public:
  /// The card of a weapon code at a level (from 1) in the weapon table, or nullptr for an unknown code.
  std::function<CardPtr(int weaponCode, int level)> weaponCardOf;

  void FindPassiceCode(HolderDPS& passiveHolder, int spotIndex, const std::string& code, const std::string& value);
  void FindWeaponCode(GameManager& battle, int spotIndex, const std::string& code, const std::string& value);
};

/// The heroes' level perks: read from the hero table, picked for the attack team when a run starts, and
/// applied on the battle's first frame. Passive perks become hero-level passives on the member's sheet; of the
/// weapon perks unlocked, the last one gives the member that weapon at its level.
class CharacterUpgradeHolder : public Behaviour<CharacterUpgradeHolder> {
public:
  std::vector<AttackCharacterInfo> attackCharacterInfoList;
  CharacterLevelCodeSearch characterLevelCodeSearch;
  std::vector<CharacterLevelInfo> currentAttackApplySpotList;
  std::vector<CharacterLevelInfo> characterLevelInfoList;

  /// The hero table's rows: `chrNum`, `chrName`, `weaponSkillCode` ("code_level") and `levelCodeList`.
  template <class HeroRows>
  void ReadCharacterInfo(const HeroRows& heroes) {
    characterLevelInfoList.clear();
    for (const auto& hero : heroes) characterLevelInfoList.push_back(ReadHero(hero));
  }
  /// Picks the perks of the attack team (five names, position 0 first) at the levels of positions 0 to 2.
  /// In the opponent mode only the first position plays.
  template <class HeroRows>
  void ReadAttackTeamCharacter(const HeroRows& heroes, std::vector<std::string> teamNames,
                               const std::array<std::string, 3>& spotLevels, bool opponentMode) {
    attackCharacterInfoList.clear();
    teamNames.resize(5);
    if (opponentMode)
      for (size_t i = 1; i < teamNames.size(); ++i) teamNames[i].clear();
    for (size_t i = 0; i < teamNames.size(); ++i) {
      for (const auto& hero : heroes) {
        if (hero.objName != teamNames[i]) continue;
        attackCharacterInfoList.push_back({hero.chrNum, i < 3 ? "Level" + spotLevels[i] : std::string()});
        break;
      }
    }
    PickPerksOfTheTeam();
  }
  void StartCharacterLeveling(HolderDPS& passiveHolder, GameManager& battle);

private:
  template <class HeroRow>
  static CharacterLevelInfo ReadHero(const HeroRow& hero) {
    CharacterLevelInfo info;
    info.CharacterKey = hero.chrNum;
    info.CharacterName = hero.chrName;
    const auto weapon = Split(hero.weaponSkillCode, '_');
    info.basicWeaponSkillCode = weapon[0];
    info.basicWeaponLevel = weapon.size() > 1 ? weapon[1] : std::string();
    for (size_t k = 0; k < hero.levelCodeList.size(); ++k) {
      const auto parts = Split(hero.levelCodeList[k], '_');
      info.characterLevelCodesList.push_back(
          {"Level" + std::to_string(k + 2), parts[0], parts.size() > 1 ? parts[1] : std::string()});
    }
    return info;
  }
  void PickPerksOfTheTeam();
};

}  // namespace ember
