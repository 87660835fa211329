/*
 * Holds a battle's results as plain public data: stats and survival time as ready-made text,
 * counters as integers. Nothing here computes, formats or checks a value, so whoever writes a
 * field settles how it reads. InitStat gives the stat texts a common start, while the other fields
 * keep their own defaults.
 */
#pragma once

#include <array>
#include <string>

#include "engine/scene/World.h"

namespace ember {

/// The battle's statistics record that the result screen fills: twenty stat texts, the formation, gold,
/// kills, enemies alive, the time survived and the heroes' names.
class DataInfoPlayer : public Behaviour<DataInfoPlayer> {
public:
  enum class FormationType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3 };

  std::string HP_Stat, Resilience_Stat, DEF_Stat, Move_Stat, ATK_Stat, CriticalDamage_Stat, CriticalChance_Stat,
      AttackRange_Stat, AttackQuantity_Stat, SkillCooldown_Stat, AGI_Stat, ProjectileMove_Stat, Resurrection_Stat,
      GetGold_Stat, GetExperience_Stat, AcquisitionRange_Stat, EnemyMoveDecrease_Stat, EnemyHPDecrease_Stat,
      SpecialItemDrop_Stat, EnemyAppearanceProbability_Stat;
  // A record that was never filled reads the same as one that really used Type1.
  FormationType formationType = FormationType::Type1;
  int goldValue = 0, slainedEnemyValue = 0, nowEnemyValue = 0;
  std::string lifeTimeValue;
  std::array<std::string, 5> characters;

  /// Every stat text to "1".
  void InitStat() {
    // The list holds pointers so that the assignment reaches the members themselves. A stat text
    // added to the class must be added here too, or InitStat leaves it as it was.
    for (std::string* stat : {&HP_Stat,
                              &Resilience_Stat,
                              &DEF_Stat,
                              &Move_Stat,
                              &ATK_Stat,
                              &CriticalDamage_Stat,
                              &CriticalChance_Stat,
                              &AttackRange_Stat,
                              &AttackQuantity_Stat,
                              &SkillCooldown_Stat,
                              &AGI_Stat,
                              &ProjectileMove_Stat,
                              &Resurrection_Stat,
                              &GetGold_Stat,
                              &GetExperience_Stat,
                              &AcquisitionRange_Stat,
                              &EnemyMoveDecrease_Stat,
                              &EnemyHPDecrease_Stat,
                              &SpecialItemDrop_Stat,
                              &EnemyAppearanceProbability_Stat})
      *stat = "1";
  }
};

}  // namespace ember
