/*
 * Turns each source of passives into calls on the five stat sheets, looking up a passive's kind by
 * key in a catalogue that must be filled first. Runes, relics, skills and in-battle items are
 * applied through records of their own, while a level perk changes the catalogue record itself.
 * Calls that take a slot go through SheetAt, which throws std::out_of_range for a position outside
 * the list.
 */
#include "battle/HolderDPS.h"

#include <algorithm>

#include "battle/GameManager.h"

namespace ember {

HolderDPS::HolderDPS() {
  for (int slot = 0; slot < kSlots; ++slot) dps_Members.push_back({"PlayerCharacter_" + std::to_string(slot + 1), {}});
}

int HolderDPS::SlotOfName(std::string_view objectName) {
  constexpr std::string_view prefix = "PlayerCharacter_";
  // The length test admits exactly one character after the prefix: PlayerCharacter_10 fails here,
  // PlayerCharacter_6 fails the digit test below.
  if (objectName.size() != prefix.size() + 1 || !objectName.starts_with(prefix)) return -1;
  const char digit = objectName.back();
  return digit >= '1' && digit <= '5' ? digit - '1' : -1;
}

PassiveTool* HolderDPS::CatalogueEntry(int key) const {
  for (const PassivePtr& entry : samplePassiveList)
    if (entry->keyNum == key) return entry.get();
  return nullptr;
}

void HolderDPS::FillCatalogue() {
  // Clearing first makes a repeated call rebuild the list rather than double it. Values set
  // earlier go with the old records, so the server constants have to be applied after this call.
  samplePassiveList.clear();
  for (int key = 1; key < kPassiveKinds; ++key) {
    auto entry = std::make_shared<PassiveTool>();
    entry->keyNum = key;
    entry->passiveType = Passive(key);
    entry->applyPassiveType = UseAppleyPassive::UseRune;
    samplePassiveList.push_back(std::move(entry));
  }
}

void HolderDPS::FindKeySampePassive(int key, float value) {
  // The catalogue is expected to hold every key the server sends; an unknown one has nowhere to go.
  if (PassiveTool* entry = CatalogueEntry(key)) entry->value = value;
}

void HolderDPS::FindKeyRunePassive(int key) {
  auto rune = std::make_shared<PassiveTool>();
  rune->keyNum = key;
  if (const PassiveTool* entry = CatalogueEntry(key)) {
    rune->passiveName = entry->passiveName;
    rune->passiveType = entry->passiveType;
    rune->value = entry->value;
    rune->expense = entry->expense;
    rune->applyPassiveType = entry->applyPassiveType;
  }
  for (DPS_Member& member : dps_Members) member.dps.ApplyPassive(rune);
}

void HolderDPS::SetRelicApplyDPS(int key, float skillValue, int relicCode) {
  if (!IsCatalogueKey(key)) return;
  // A key the catalogue lacks names no kind: it has nowhere to go.
  const PassiveTool* entry = CatalogueEntry(key);
  if (!entry) return;
  PassiveTool relic;
  relic.passiveType = entry->passiveType;
  relic.value = skillValue;
  relic.specialCode = relicCode;
  relic.applyPassiveType = UseAppleyPassive::UseRelic;
  for (DPS_Member& member : dps_Members) member.dps.RelicPassive(relic);
}

void HolderDPS::SetApplyCharacterDPS(int slotDPS, float chrAttack, float chrDefense, float chrHp) {
  SheetAt(slotDPS).CharacterPassive(chrAttack, chrDefense, chrHp, 1);
}

void HolderDPS::SetApplyCharacterLevelDPS(int slotDPS, int key, float skillValue) {
  if (!IsCatalogueKey(key)) return;
  PassiveTool* entry = CatalogueEntry(key);
  if (!entry) {
    SheetAt(slotDPS).CharacterLevelUpgrade(PassiveTool{});  // kind None: reported to the caller
    return;
  }
  // Written before the sheet reads the record, and it stays there: a later rune of the same key
  // copies this value.
  entry->value = skillValue;
  SheetAt(slotDPS).CharacterLevelUpgrade(*entry);
}

void HolderDPS::SetSkillApplyCharacterDPS(int slotDPS, int key, float skillValue) {
  if (!IsCatalogueKey(key)) return;
  PassiveTool skill;
  // Unlike a relic, a skill with an unknown key is still passed on, with its kind left at the
  // default.
  if (const PassiveTool* entry = CatalogueEntry(key)) skill.passiveType = entry->passiveType;
  skill.value = skillValue;
  SheetAt(slotDPS).CharacterSkillPassive(skill);
}

void HolderDPS::SetInGamePassiveApplyCharacterDPS(int key, float passiveValue, bool, DPS& dps) {
  const PassiveTool* entry = CatalogueEntry(key);
  if (!entry) return;
  auto item = std::make_shared<PassiveTool>(*entry);
  item->value = passiveValue;
  item->applyPassiveType = UseAppleyPassive::UseInGame;
  dps.InGamePassive(item);
}

void HolderDPS::SuccessionInGamePassive() {
  DPS* centre = CurrentPlayerDps();
  if (!centre) return;
  // Searches from the last slot back and hands over the first non-empty list only: with items on
  // slots 1 and 3, those of slot 3 move and those of slot 1 stay.
  for (auto member = dps_Members.rbegin(); member != dps_Members.rend(); ++member) {
    std::vector<PassivePtr>& list = member->dps.applyInGamePassiveList;
    if (list.empty()) continue;
    // The loop runs over a copy because the sheet found may be the centre's own, whose list the
    // calls could change.
    const std::vector<PassivePtr> handed = list;
    for (const PassivePtr& entry : handed) centre->InGamePassive(entry);
    list.clear();
    return;
  }
}

DPS* HolderDPS::CurrentPlayerDps() {
  GameManager* battle = GameManager::instance.Get();
  if (!battle) return nullptr;
  Object* centre = battle->currentCenterCharacter.Get();
  if (!centre) return nullptr;
  // The sheet is found through the object's name, so renaming a member object cuts it off from its
  // sheet.
  const int slot = SlotOfName(centre->Name());
  return slot < 0 ? nullptr : &SheetAt(slot);
}

void HolderDPS::AllDPS_Clear() {
  for (DPS_Member& member : dps_Members) member.dps.ResetDPS();
}

}  // namespace ember
