#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/UpgradeData.h"
#include "engine/scene/World.h"

namespace ember {

class Body;
class DPS;
class DPSBase;
class EnemyWaves;
class FieldMember;
class Formation;
class GetItem;
class HolderDPS;
class LevelMainGame;
class PickUpHolder;

/// The registry of one battle: the team's members and the one the camera, the enemies and the aim follow, the
/// enemy counters and the monster cap, the time-stop flag, and the ways in-battle passives reach every member.
/// Reached everywhere through `instance`; the next battle's registry replaces it.
class GameManager : public Behaviour<GameManager> {
public:
  static Ref<GameManager> instance;

  Ref<LevelMainGame> levelMainGame;
  /// Pick-ups by object name (see AddGetItemMap).
  std::map<std::string, Ref<GetItem>> getItemMap;
  int createBoxNum = 0, createCoinNum = 0, createDiamondNum = 0, createHealthNum = 0;
  /// Pick-ups on the field that the next magnet pulls.
  std::vector<Ref<GetItem>> getItemList;
  Ref<PickUpHolder> pickUpHolder;

  int slainedEnemyValue = 0;
  int nowEnemyValue = 0;
  int maxMonsterCount = 150;  // normal spawns stop while more than this many enemies live
  int itemWeaponCount = 0;
  bool isTimeStop = false;
  /// The five member objects in team order ("PlayerCharacter_1" ...); position i uses stat sheet i.
  std::vector<Ref<Object>> teamMembers;
  int chrCount = 0;  // members alive
  Ref<Object> currentCenterCharacter;
  Ref<Body> playerRb;  // the leading member's body
  Ref<Formation> formation;
  Ref<EnemyWaves> enemiesManager;
  /// The team's stat holder; found in the world when not set.
  Ref<HolderDPS> holderDPS;

  void OnCreate() override;
  /// Shows each member's hero and counts the members who take the field.
  void InitGameManager();
  /// Re-centres the team after a member's death: the first one standing leads and the camera follows it.
  void SetFirstHero();
  void AddGetItem(GetItem& getItem);
  /// Numbers the pick-up's name by its kind and records it under that name; magnets keep their name.
  void AddGetItemMap(GetItem& getItem);
  void ClearPickUpMap(GetItem& getItem);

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
