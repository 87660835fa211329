#pragma once
#include <vector>

#include "enemies/skills/SummonEffects.h"
#include "engine/scene/World.h"

namespace ember {

class CreatureShooter;
class EnemiesManager;
class Enemy;
struct EnemyData;

/// Boomer waves: every cool-down the boss winds up and raises a crowd of mixed minions around it, which its
/// creature shooter then turns into boomers, three a second, each bursting on the first member it touches.
class BossSkill12 : public Behaviour<BossSkill12> {
public:
  Ref<Enemy> enemy;
  Ref<CreatureShooter> creatureShooter;
  Ref<EnemiesManager> enemiesManager;
  std::vector<const EnemyData*> minionData;
  int minionCount = 50;
  float spawnDistance = 5;
  float coolTime = 10;
  SummonEffects effects;

  void UseSkill();
  void Skill();
  void SummonMinion();

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace ember
