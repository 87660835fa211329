#pragma once
#include <functional>
#include <vector>

#include "battle/UpgradeData.h"
#include "engine/scene/World.h"

namespace ember {

class DPS;
class DPSBase;
class FieldMember;
class HolderDPS;

/// The registry of one battle: the team's members and the one the camera, the enemies and the aim follow, the
/// enemy counters and the monster cap, the time-stop flag, and the ways in-battle passives reach every member.
/// Reached everywhere through `instance`; the next battle's registry replaces it.
class GameManager : public Behaviour<GameManager> {
public:
  static Ref<GameManager> instance;

  int slainedEnemyValue = 0;
  int nowEnemyValue = 0;
  int maxMonsterCount = 150;  // normal spawns stop while more than this many enemies live
  int itemWeaponCount = 0;
  bool isTimeStop = false;
  /// The five member objects in team order ("PlayerCharacter_1" ...); position i uses stat sheet i.
  std::vector<Ref<Object>> teamMembers;
  int chrCount = 0;  // members alive
  Ref<Object> currentCenterCharacter;
  /// The team's stat holder; found in the world when not set.
  Ref<HolderDPS> holderDPS;

  void OnCreate() override;
  /// Counts the members who take the field.
  void InitGameManager();

  /// Every member's maximum HP again from its sheet, times the member's own HP factor. Current HP stays.
  void CharmUpdateHp();
  void CharmUpdateHP_Regeneration();
  void CharmUpdateGetItemRange();
  void CharmSuccession() {
    CharmUpdateHp();
    CharmUpdateGetItemRange();
  }
  /// A new item's passive on every member, each on the sheet its object's name selects.
  void AllMemberCharmApplyEquipItem(const UpgradeData& upgradeData);
  void AllMemberCharmApplyUpgradeItem(const UpgradeData& upgradeData);
  void TimeStop() { isTimeStop = !isTimeStop; }

  /// A member's maximum HP: its sheet's HP times its own factor (opponent mode, giant skill).
  static int MaxHpFor(const DPSBase& sheet, float hpFactor);
  HolderDPS* Holder();

private:
  /// Position i's member with sheet i, for every member that has a life on the field.
  void ForEachMemberBySlot(const std::function<void(FieldMember&, DPS&)>& apply);
};

}  // namespace ember
