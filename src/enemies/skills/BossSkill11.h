#pragma once
#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// The meteor shower: 3 s after the boss comes, and every 5 s after, the shower area is laid round the
/// member the camera follows and rocks rain on it, each spot marked before it is hit.
class BossSkill11 : public Behaviour<BossSkill11> {
public:
  Ref<Enemy> enemy;
  Ref<Object> meteorRange;  // carries a BossMeteor
  float coolTime = 5;

  void OnCreate() override;
  void OnFirstFrame() override;

private:
  Routine Attack();
};

}  // namespace ember
