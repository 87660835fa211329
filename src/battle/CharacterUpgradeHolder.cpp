/*
 * Turns the level perks of the attack team's heroes into sheet passives and weapons.
 * PickPerksOfTheTeam first cuts each hero's table row down to the perks its level unlocks, and
 * StartCharacterLeveling later walks that result, so the pick has to come before the start. The
 * index in the picked list is passed on as the spot index.
 */
#include "battle/CharacterUpgradeHolder.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "weapons/WeaponManager.h"

namespace ember {

void CharacterLevelCodeSearch::FindPassiceCode(HolderDPS& passiveHolder, int spotIndex, const std::string& code,
                                               const std::string& value) {
  passiveHolder.SetApplyCharacterLevelDPS(spotIndex, ParseInt(code), ParseFloat(value));
}

void CharacterLevelCodeSearch::FindWeaponCode(GameManager& battle, int spotIndex, const std::string& code,
                                              const std::string& value) {
  // An unset lookup function counts as an unknown code: the perk is then skipped without an error,
  // as it is for a missing member.
  const CardPtr card = weaponCardOf ? weaponCardOf(ParseInt(code), ParseInt(value)) : nullptr;
  if (!card || !card->weaponData || spotIndex >= int(battle.teamMembers.size())) return;
  Object* member = battle.teamMembers[size_t(spotIndex)].Get();
  WeaponManager* weapons = member ? member->Get<WeaponManager>() : nullptr;
  if (!weapons) return;
  // The weapon is added first, so that the upgrade finds it on the member.
  weapons->AddWeapon(*card->weaponData, card.get());
  weapons->UpgradeWeapon(*card);
}

void CharacterUpgradeHolder::PickPerksOfTheTeam() {
  currentAttackApplySpotList.clear();
  for (const AttackCharacterInfo& attacker : attackCharacterInfoList) {
    auto hero =
        std::find_if(characterLevelInfoList.begin(), characterLevelInfoList.end(),
                     [&](const CharacterLevelInfo& info) { return info.CharacterKey == attacker.attackCharacterKey; });
    if (hero == characterLevelInfoList.end()) continue;
    CharacterLevelInfo picked;
    picked.CharacterKey = hero->CharacterKey;
    picked.CharacterName = hero->CharacterName;
    picked.basicWeaponSkillCode = hero->basicWeaponSkillCode;
    picked.basicWeaponLevel = hero->basicWeaponLevel;
    // A hero at level L has the perks of levels 2 to L; a row with fewer perks gives what it has.
    const int heroLevel =
        ParseInt(std::string_view(attacker.characterLevel).substr(std::min<size_t>(5, attacker.characterLevel.size())));
    // "Level4" gives 4, so 3 perks are taken, those of levels 2, 3 and 4; level 1 gives none. The
    // clamp keeps the end iterator inside the row, and the min above keeps substr from throwing on
    // a text shorter than five characters.
    const size_t unlocked = size_t(std::clamp(heroLevel - 1, 0, int(hero->characterLevelCodesList.size())));
    picked.characterLevelCodesList.assign(hero->characterLevelCodesList.begin(),
                                          hero->characterLevelCodesList.begin() + long(unlocked));
    currentAttackApplySpotList.push_back(std::move(picked));
  }
}

void CharacterUpgradeHolder::StartCharacterLeveling(HolderDPS& passiveHolder, GameManager& battle) {
  for (size_t i = 0; i < currentAttackApplySpotList.size(); ++i) {
    CharacterLevelInfo& hero = currentAttackApplySpotList[i];
    const CharacterLevelCode* topWeapon = nullptr;
    for (const CharacterLevelCode& code : hero.characterLevelCodesList) {
      // The length of the key tells the kind of perk: "12" is a passive and is applied at once,
      // while "1001" is a weapon and waits until the loop has seen the whole list.
      if (code.SkillCodeKey.size() >= 4) {
        topWeapon = &code;  // the last weapon perk wins, not the highest level
      } else {
        characterLevelCodeSearch.FindPassiceCode(passiveHolder, int(i), code.SkillCodeKey, code.CodeValue);
      }
    }
    if (!topWeapon) continue;
    hero.weaponTopLevel = *topWeapon;
    characterLevelCodeSearch.FindWeaponCode(battle, int(i), topWeapon->SkillCodeKey, topWeapon->CodeValue);
  }
}

}  // namespace ember
