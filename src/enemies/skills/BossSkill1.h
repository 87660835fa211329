#pragma once
#include "enemies/skills/SummonEffects.h"
#include "engine/scene/World.h"

namespace ember {

class EnemiesManager;
struct EnemyData;

/// Minion waves: 3 s after the boss arrives, and every cool-down after, a crowd of one kind rises around it,
/// each on a rune mark, and runs at the team at twice the boss's speed. Summons ignore the field's cap.
class BossSkill1 : public Behaviour<BossSkill1> {
public:
  Ref<EnemiesManager> enemiesManager;
  const EnemyData* minionData = nullptr;
  int minionCount = 50;
  float spawnDistance = 5;
  float coolTime = 10;
  SummonEffects effects;

  void UseSkill();
  void SummonMinion();

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace ember
