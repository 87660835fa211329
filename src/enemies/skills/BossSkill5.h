#pragma once
#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// The bat swarm: every 5 s the boss winds up and calls its bats round itself, then flings the whole swarm
/// at the team in a straight line. Each bat carries half the boss's harm and falls to one hit.
class BossSkill5 : public Behaviour<BossSkill5> {
public:
  Ref<Enemy> enemy;
  Ref<Object> group;  // carries the BatSpawner
  float coolTime = 5;

  void SpawnGroup();

  void OnFirstFrame() override;

private:
  Routine Attack();
};

}  // namespace ember
