#pragma once
#include <memory>
#include <string>

namespace ember {

/// The kind of a passive bonus: which field of a stat sheet it is summed into (see DPSBase).
enum class Passive {
  None = 0,
  AttackPower = 1,
  AttackPowerPer = 2,
  Defense = 3,
  DefensePer = 4,
  Hp = 5,
  HpPer = 6,
  MoreProjectilePer = 7,
  BasicAttackProjectileSpeedPer = 8,
  CriticalHitPer = 9,
  CriticalHitDamagePer = 10,
  InGameExperiencePer = 11,
  SpecialItemDropPer = 12,
  MissPer = 13,
  ResurrectionPer = 14,
  DefensiveDebuffPer = 15,
  HealPoint = 16,
  HealPointPer = 17,
  MoveSpeed = 18,
  MoveSpeedPer = 19,
  SkillCollTimeDownPer = 20,
  SpeedProjectilePer = 21,
  GetGoldPer = 22,
  GetRangePer = 23,
  EnemySpeedDebuffPer = 24,
  EnemyHpPer = 25,
  MoreEnemyCountPer = 26,
  DurationTimePer = 27,
  DualPistolsAttackPassive = 28,
  RocketGunAttackPassive = 29,
  ReaperScytheAttackPassive = 30,
  CrossAttackPassive = 31,
  ChainLightningAttackPassive = 32,
  LaserAttackPassive = 33,
  PoisoningAreaAttackPassive = 34,
  SpinShieldAttackPassive = 35,
  BlizzardAttackPassive = 36,
  BlackHoleAttackPassive = 37,
  LightSwordAttackPassive = 38,
  MeteorAttackPassive = 39,
  DualPistolsMoreProjectilePassive = 40,
  RocketGunMoreProjectilePassive = 41,
  ReaperScytheRangePassive = 42,
  CrossRangePassive = 43,
  ChainLightningMoreTargetPassive = 44,
  LaserRangePassive = 45,
  PoisoningAreaRangePassive = 46,
  SpinShieldMoreCountPassive = 47,
  BlizzardRangePassive = 48,
  BlackHoleRangePassive = 49,
  LightSwordRangePassive = 50,
  MeteorCountPassive = 51,
  EnergyUpPer = 52,
  AttackRangePer = 53,
  EquipmentAttackSpeedPer = 54,
  TrumpCardAttackPer = 55,
  IcePickAttackPer = 56,
  GuidedMissileAttackPer = 57,
  BoomerangAttackPer = 58,
  RhinocerosAttackPer = 59,
  TrumpCardMorePer = 60,
  IcePickMorePer = 61,
  GuidedMissileMorePer = 62,
  BoomerangMorePer = 63,
  RhinocerosMorePer = 64,
};
constexpr int kPassiveKinds = 65;

/// Where a passive comes from. Each source keeps its own list on a sheet, so it can be taken off again.
enum class UseAppleyPassive {
  None = 0,
  UseRune = 1,
  UseCharacter = 2,
  UseItem = 3,
  UseInGame = 4,
  UseRelic = 5,
  UseCharacterLevel = 6,
};

/// One passive bonus. Shared by reference: the same record may sit in several sheets' lists.
struct PassiveTool {
  std::string passiveName;
  int keyNum = 0;
  Passive passiveType = Passive::None;
  float value = 0;  // a fraction for the "Per" kinds (0.1 is 10 %), a whole number for the others
  int expense = 0;
  int specialCode = -999;  // the relic code of a relic passive
  UseAppleyPassive applyPassiveType = UseAppleyPassive::None;
};
using PassivePtr = std::shared_ptr<PassiveTool>;

}  // namespace ember
