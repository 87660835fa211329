#pragma once
#include <string>
#include <vector>

#include "battle/DPSBase.h"

namespace ember {

/// The stat sheet the game uses: the sums of DPSBase plus one list per source of what was applied, so that
/// the lobby can take runes, relics and heroes off again and the screens can list them.
class DPS : public DPSBase {
public:
  std::vector<PassivePtr> applyRunePassiveList;
  std::vector<PassivePtr> applyChrPassiveList;
  std::vector<PassivePtr> applyItemPassiveList;
  std::vector<PassivePtr> applyInGamePassiveList;
  std::vector<PassivePtr> applyRelicPassiveList;
  std::vector<PassivePtr> applyChrLevelPassiveList;

  /// A hero's base attack, defense and life, as three hero passives.
  void CharacterPassive(float chrAttack, float chrDefense, float chrHp, int keyValue);
  void CharacterSkillPassive(const PassiveTool& passive);
  void CharacterLevelUpgrade(const PassiveTool& passive);
  void RelicPassive(const PassiveTool& passive);
  void ItemPassive(int keyValue, int passiveType, float itemPassiveValue, std::string itemPassiveName);
  void RunePassive(int keyValue, int passiveType, float runePassiveValue, std::string runePassiveName);
  /// An item's bonus: a later level of the same key adds its step and takes over the first entry's value.
  void InGamePassive(const PassivePtr& passive);

  void RemoveCharacterPassive() { RemoveAll(applyChrPassiveList); }
  void RemoveCharacterLevelPassive() { RemoveAll(applyChrLevelPassiveList); }
  void RemoveRunePassive() { RemoveAll(applyRunePassiveList); }
  void RemoveRelicPassive() { RemoveAll(applyRelicPassiveList); }
  void DeleteItemPassive(int key);
  void ClearItemPassive();

  /// The relic screen's total of one kind, and the rune screen's total of one key.
  float ReturnValueUmulList(int passiveType) const;
  float ReturnValueRuneList(int key) const;
  void ResetDPS();

protected:
  void AddRunPassiveList(const PassivePtr& p) override { applyRunePassiveList.push_back(p); }
  void AddCharacterPassiveList(const PassivePtr& p) override { applyChrPassiveList.push_back(p); }
  void AddItemPassiveList(const PassivePtr& p) override { applyItemPassiveList.push_back(p); }
  void AddInGamePassiveList(const PassivePtr& p) override { applyInGamePassiveList.push_back(p); }
  void AddRelicPassiveList(const PassivePtr& p) override { applyRelicPassiveList.push_back(p); }
  void AddChrLevelPassiveList(const PassivePtr& p) override { applyChrLevelPassiveList.push_back(p); }
  void UpdatePlayerScore() override;

private:
  void ApplyCopy(const PassiveTool& passive, UseAppleyPassive source, bool keepSpecialCode);
  void RemoveAll(std::vector<PassivePtr>& list);
};

}  // namespace ember
