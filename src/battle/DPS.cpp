/*
 * Keeps the stat sheet's record of what was applied, source by source, and derives the combat
 * power from the sums. The public methods wrap their values in a passive tagged with its source
 * and send it to ApplyPassive of the base, which adds it to a sum, calls back into the matching
 * list and has UpdatePlayerScore run. Removal goes the other way: RemovePassive corrects the sums,
 * and the caller drops the list entry.
 */
#include "battle/DPS.h"

#include <algorithm>

namespace ember {
namespace {
PassivePtr MakePassive(std::string name, int key, Passive kind, float value, UseAppleyPassive source) {
  auto passive = std::make_shared<PassiveTool>();
  passive->passiveName = std::move(name);
  passive->keyNum = key;
  passive->passiveType = kind;
  passive->value = value;
  passive->applyPassiveType = source;
  return passive;
}
}  // namespace

void DPS::CharacterPassive(float chrAttack, float chrDefense, float chrHp, int keyValue) {
  ApplyPassive(MakePassive("공격력", keyValue, Passive::AttackPower, chrAttack, UseAppleyPassive::UseCharacter));
  ApplyPassive(MakePassive("방어력", keyValue, Passive::Defense, chrDefense, UseAppleyPassive::UseCharacter));
  ApplyPassive(MakePassive("생명력", keyValue, Passive::Hp, chrHp, UseAppleyPassive::UseCharacter));
}

// The copy carries its own source tag, so the same passive object can be applied from several
// sources without changing the caller's.
void DPS::ApplyCopy(const PassiveTool& passive, UseAppleyPassive source, bool keepSpecialCode) {
  PassivePtr copy = MakePassive(passive.passiveName, passive.keyNum, passive.passiveType, passive.value, source);
  if (keepSpecialCode) copy->specialCode = passive.specialCode;
  ApplyPassive(copy);
}

void DPS::CharacterSkillPassive(const PassiveTool& passive) {
  ApplyCopy(passive, UseAppleyPassive::UseCharacter, false);
}
void DPS::CharacterLevelUpgrade(const PassiveTool& passive) {
  ApplyCopy(passive, UseAppleyPassive::UseCharacterLevel, false);
}
void DPS::RelicPassive(const PassiveTool& passive) { ApplyCopy(passive, UseAppleyPassive::UseRelic, true); }

void DPS::ItemPassive(int keyValue, int passiveType, float itemPassiveValue, std::string itemPassiveName) {
  ApplyPassive(MakePassive(std::move(itemPassiveName), keyValue, Passive(passiveType), itemPassiveValue,
                           UseAppleyPassive::UseItem));
}

void DPS::RunePassive(int keyValue, int passiveType, float runePassiveValue, std::string runePassiveName) {
  ApplyPassive(MakePassive(std::move(runePassiveName), keyValue, Passive(passiveType), runePassiveValue,
                           UseAppleyPassive::UseRune));
}

// With 10 held and 20 arriving under the same key, the sum grows to 30 and the list holds two
// entries that both read 20. Rewriting the first value can't upset the sums, because RemovePassive
// subtracts nothing for in-game passives.
void DPS::InGamePassive(const PassivePtr& passive) {
  auto held = std::find_if(applyInGamePassiveList.begin(), applyInGamePassiveList.end(),
                           [&](const PassivePtr& entry) { return entry->keyNum == passive->keyNum; });
  if (held == applyInGamePassiveList.end()) {
    ApplyPassive(passive);
    return;
  }
  PassivePtr first = *held;  // applying appends, which may move the list
  ApplyPassive(passive);
  first->value = passive->value;
}

void DPS::RemoveAll(std::vector<PassivePtr>& list) {
  while (!list.empty()) {
    // The entry is subtracted while the list still owns it; popping first would leave nothing to
    // read the value from.
    RemovePassive(list.back());
    list.pop_back();
  }
}

void DPS::DeleteItemPassive(int key) {
  // Walking from the back keeps the index valid, as an erase shifts just the entries already
  // visited. Duplicates of the key all go.
  for (size_t i = applyItemPassiveList.size(); i-- > 0;) {
    if (applyItemPassiveList[i]->keyNum != key) continue;
    RemovePassive(applyItemPassiveList[i]);
    applyItemPassiveList.erase(applyItemPassiveList.begin() + long(i));
  }
}

void DPS::ClearItemPassive() {
  for (int key = int(applyItemPassiveList.size()); key >= 1; --key) DeleteItemPassive(key);
}

// Summed from the list and not read from the sheet, whose field mixes the bonuses of all sources.
float DPS::ReturnValueUmulList(int passiveType) const {
  float sum = 0;
  for (const PassivePtr& entry : applyRelicPassiveList)
    if (int(entry->passiveType) == passiveType) sum += entry->value;
  return sum;
}

float DPS::ReturnValueRuneList(int key) const {
  float sum = 0;
  for (const PassivePtr& entry : applyRunePassiveList)
    if (entry->keyNum == key) sum += entry->value;
  return sum;
}

void DPS::ResetDPS() {
  // The sums are reset directly, so the lists are cleared without RemovePassive, which would
  // subtract their values a second time.
  InitDPS();
  for (auto* list : {&applyRunePassiveList, &applyChrPassiveList, &applyItemPassiveList, &applyInGamePassiveList,
                     &applyRelicPassiveList, &applyChrLevelPassiveList})
    list->clear();
}

void DPS::UpdatePlayerScore() {
  finalDamage_NotHitDamage = (1 + allAddAttackPerPower) * float(allAttackPower);
  finalDamage_HitDamage = finalDamage_NotHitDamage * (1 + allCriticalHitDamage);
  finalDefense = (1 + allAddDefensePer) * float(allDefense);
  // Life weighs a tenth in the combat power: 1000 HP with a bonus of 0.5 counts as 150.
  finalHp = (1 + allAddHpPer) / 10 * float(allHp);
  absoluteDefense = finalDefense + finalHp;
  finalHitandAttackSpeed =
      finalDamage_HitDamage * (allCriticalHitPercent / 100) * (1 + allEquipmentAttackSpeedPer / 100);
  // The attack side of the combat power: the plain hit plus what criticals and attack speed add on average.
  absoluteAttack = finalDamage_NotHitDamage + finalHitandAttackSpeed;
  charactecombatpower = absoluteAttack + absoluteDefense;
}

}  // namespace ember
