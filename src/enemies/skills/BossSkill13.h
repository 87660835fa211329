#pragma once
#include "engine/scene/World.h"

namespace ember {

class Boss13Minion;
class EnemiesManager;
class Enemy;
class GameManager;
class Invincible;
struct EnemyData;

/// The shield minions: when the boss first falls under 90 % it is set back to 70 %, winds up and calls a
/// guardian that shields it until the guardian dies; under 30 % it is held there and calls a second. Until a
/// wind-up's strike brings the guardian, every hit that passes the threshold sets the HP back again.
class BossSkill13 : public Behaviour<BossSkill13> {
public:
  Ref<EnemiesManager> enemiesManager;
  Ref<Boss13Minion> bossMinion;  // its `bossSkill` is what each guardian tells of its death
  Ref<Invincible> invincible;
  Ref<Enemy> enemy;
  bool spawn1 = false;
  bool spawn2 = false;
  const EnemyData* minion1Data = nullptr;
  const EnemyData* minion2Data = nullptr;
  float spawnDistance = 5;
  /// Copied onto each guardian: the mark that tells the team which enemy holds the shield up.
  Ref<Object> guardianMark;

  void Hp70();
  void Hp30();
  void Spawn1();
  void Spawn2();
  /// A guardian of that kind near the boss; nullptr when it cannot be made.
  Object* CreateMinion(const EnemyData& enemyData);
  void OffInvincible();

  void OnCreate() override;
  void OnFirstFrame() override;

private:
  void WindUp(void (BossSkill13::*effect)());
};

}  // namespace ember
