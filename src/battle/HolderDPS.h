#pragma once
#include <string_view>
#include <vector>

#include "battle/DPS_Member.h"
#include "engine/scene/World.h"

namespace ember {

/// Holds the five stat sheets of the team, one per position, for the whole run of the app, and turns the
/// game's passive sources (hero stats, runes, relics, hero-level perks, in-battle items) into passives on them.
/// It also holds the passive catalogue: one record per key, entry k - 1 holding key k, whose values the server
/// constants set.
class HolderDPS : public Behaviour<HolderDPS> {
public:
  static constexpr int kSlots = 5;
  std::vector<DPS_Member> dps_Members;
  std::vector<PassivePtr> samplePassiveList;

  HolderDPS();

  /// The position a member object's name stands for: "PlayerCharacter_1" is 0 ... "PlayerCharacter_5" is 4;
  /// -1 for any other name.
  static int SlotOfName(std::string_view objectName);
  DPS& SheetAt(int slot) { return dps_Members.at(size_t(slot)).dps; }
  /// The first catalogue record with this key, or nullptr.
  PassiveTool* CatalogueEntry(int key) const;

  /// The catalogue as the game ships it: one record per passive kind, key k naming kind k, applied as a
  /// rune. The server's constants then give each key its value.
  void FillCatalogue();
  /// Server constants: each row (`num`, `passiveRunValue`) sets the value of its key's catalogue record.
  template <class Rows>
  void SetSampePassive(const Rows& serverRunInfos) {
    for (const auto& row : serverRunInfos) FindKeySampePassive(row.num, row.passiveRunValue);
  }
  void FindKeySampePassive(int key, float value);
  /// One rune: a copy of its catalogue record, shared by all five sheets.
  void FindKeyRunePassive(int key);
  void FindKeyRelicPassive(int key, float skillValue, int relicCode) { SetRelicApplyDPS(key, skillValue, relicCode); }
  void SetRelicApplyDPS(int key, float skillValue, int relicCode);
  void SetApplyCharacterDPS(int slotDPS, float chrAttack, float chrDefense, float chrHp);
  void SetClearApplyCharacterDPS(int slotDPS) { SheetAt(slotDPS).RemoveCharacterPassive(); }
  /// A hero-level perk. Its value is written back into the catalogue record of its key.
  void SetApplyCharacterLevelDPS(int slotDPS, int key, float skillValue);
  void SetClearApplyCharacterLevelDPS(int slotDPS) { SheetAt(slotDPS).RemoveCharacterLevelPassive(); }
  void SetSkillApplyCharacterDPS(int slotDPS, int key, float skillValue);
  /// An in-battle item's bonus on one sheet. The sheet gets a copy: the catalogue stays as the runes need it.
  void SetInGamePassiveApplyCharacterDPS(int key, float passiveValue, bool isAllMemberApplyCharm, DPS& dps);
  void SuccessionInGamePassive();
  /// The sheet of the member the camera follows, or nullptr outside a battle or for an unknown name.
  DPS* CurrentPlayerDps();
  void AllDPS_Clear();

private:
  static bool IsCatalogueKey(int key) { return key != 0 && key < 1000; }
};

}  // namespace ember
