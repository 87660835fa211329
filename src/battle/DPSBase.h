#pragma once
#include <string>
#include <utility>

#include "battle/Passive.h"

namespace ember {

/// A team position's stat sheet: the sums of every passive applied to it, and the getters that turn those
/// sums into what the game reads (a member's HP and armour, weapon damage, cool-down, range and so on).
/// The sums are the truth; the lists a derived sheet keeps only record what was applied.
class DPSBase {
public:
  DPSBase() = default;
  DPSBase(const DPSBase&) = default;
  DPSBase& operator=(const DPSBase&) = default;
  virtual ~DPSBase() = default;

  // Sums of the kinds 1-7, 9, 10 and 54, and the scores derived from them.
  int allAttackPower = 0;
  float allAddAttackPerPower = 0;
  float allCriticalHitPercent = 0.05f;
  float allCriticalHitDamage = 1;  // a critical hit does double damage
  float finalDamage_NotHitDamage = 0;
  float finalDamage_HitDamage = 0;
  int allDefense = 0;
  float allAddDefensePer = 0;
  int allHp = 0;
  float allAddHpPer = 0;
  float allEquipmentAttackSpeedPer = 0;
  float allMoreProjectilePer = 0;
  float finalDefense = 0;
  float finalHitandAttackSpeed = 0;
  float absoluteAttack = 0;
  float absoluteDefense = 0;
  float finalHp = 0;
  float charactecombatpower = 0;

  // One field per remaining kind, in the order of the kinds.
  float plus_BasicAttackProjectileSpeedPer = 0;
  float plus_InGameExperiencePer = 0;
  float plus_SpecialItemDropPer = 0;
  float plus_MissPer = 0;
  float plus_ResurrectionPer = 0;
  float plus_DefensiveDebuffPer = 0;
  int plus_HealPoint = 0;
  float plus_HealPointPer = 0;
  int plus_MoveSpeed = 0;
  float plus_MoveSpeedPer = 0;
  float plus_SkillCollTimeDownPer = 0;
  float plus_SpeedProjectilePer = 0;
  float plus_GetGoldPer = 0;
  float plus_GetRangePer = 0;
  float plus_EnemySpeedDebuffPer = 0;
  float plus_EnemyHpPer = 0;
  float plus_MoreEnemyCountPer = 0;
  float plus_DurationTimePer = 0;
  float plus_DualPistolsAttackPer = 0;
  float plus_RocketGunAttackPer = 0;
  float plus_ReaperScytheAttackPer = 0;
  float plus_CrossAttackPer = 0;
  float plus_ChainLightningAttackPer = 0;
  float plus_LaserAttackPer = 0;
  float plus_PoisoningAreaAttackPer = 0;
  float plus_SpinShieldAttackPer = 0;
  float plus_BlizzardAttackPer = 0;
  float plus_BlackHoleAttackPer = 0;
  float plus_LightSwordAttackPer = 0;
  float plus_MeteorAttackPer = 0;
  float plus_DualPistolsMorePer = 0;
  float plus_RocketGunMorePer = 0;
  float plus_ReaperScytheRangePer = 0;
  float plus_CrossRangePer = 0;
  float plus_ChainLightningMorePer = 0;
  float plus_LaserRangePer = 0;
  float plus_PoisoningAreaRangePer = 0;
  float plus_SpinShieldMorePer = 0;
  float plus_BlizzardRangePer = 0;
  float plus_BlackHoleRangePer = 0;
  float plus_LightSwordRangePer = 0;
  float plus_MeteorCountMorePer = 0;
  float plus_EnergyUpPer = 0;
  float plus_AttackRangePer = 0;
  float plus_TrumpCardAttackPer = 0;
  float plus_IcePickAttackPer = 0;
  float plus_GuidedMissileAttackPer = 0;
  float plus_BoomerangAttackPer = 0;
  float plus_RhinocerosAttackPer = 0;
  float plus_TrumpCardMorePer = 0;
  float plus_IcePickMorePer = 0;
  float plus_GuidedMissileMorePer = 0;
  float plus_BoomerangMorePer = 0;
  float plus_RhinocerosMorePer = 0;

  /// Adds the passive to its sum and records it in its source's list. A passive of kind None throws.
  void ApplyPassive(const PassivePtr& passive);
  /// Takes the passive off its sum; in-game passives are never taken off. The caller takes it out of its list.
  void RemovePassive(const PassivePtr& passive);
  void UpdateDataPassive(const PassiveTool& passive);
  void MinusDataPassive(const PassiveTool& passive);
  /// A sheet value as text for the passive information screen, by that screen's key; "99999" for none.
  std::string ReturnDataPassive(int keyNumber) const;
  void InitDPS();

  int DPS_Hp() const;
  int DPS_Defense() const;
  int DPS_AllAttackPoint() const;
  /// One damage roll: the attack value and whether it was a critical hit.
  std::pair<int, bool> DPS_MiddleDamage() const;
  float DPS_AttackCoolTime() const;
  float DPS_BasicAttackCoolTime() const { return 1 + plus_BasicAttackProjectileSpeedPer; }
  float DPS_Range() const { return 1 + plus_AttackRangePer; }
  float DPS_DurationTimeAttack() const { return 1 + plus_DurationTimePer; }
  float DPS_SpeedProjectile() const { return 1 + plus_SpeedProjectilePer; }
  int DPS_CountProjectile() const { return 0; }
  float DPS_CharacterSpeed() const { return float(plus_MoveSpeed); }
  float DPS_CharacterSpeedPer() const { return 1 + plus_MoveSpeedPer; }
  float DPS_AddExperience() const { return 1 + plus_InGameExperiencePer; }
  float DPS_GetGoldPer() const { return 1 + plus_GetGoldPer; }
  float DPS_EnemySpeedDebuffPer() const { return plus_EnemySpeedDebuffPer; }
  float DPS_EnemyDefensiveDebuffPer() const;
  float DPS_EnemyDebuffHpPer() const { return 1 - plus_EnemyHpPer; }
  float DPS_HP_Regeneration() const { return plus_HealPointPer; }
  float DPS_GetItemRange() const { return 1 + plus_GetRangePer; }

protected:
  virtual void AddRunPassiveList(const PassivePtr&) {}
  virtual void AddCharacterPassiveList(const PassivePtr&) {}
  virtual void AddItemPassiveList(const PassivePtr&) {}
  virtual void AddInGamePassiveList(const PassivePtr&) {}
  virtual void AddRelicPassiveList(const PassivePtr&) {}
  virtual void AddChrLevelPassiveList(const PassivePtr&) {}
  virtual void UpdatePlayerScore() = 0;
};

}  // namespace ember
