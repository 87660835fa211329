#pragma once
#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// The ice fall: 3 s after the boss comes, and every 4 s after, the boss winds up and ice drops scatter
/// round the member the camera follows, each marked on the ground before it lands.
class BossSkill3 : public Behaviour<BossSkill3> {
public:
  Ref<Object> iceTemplate;  // carries an IceDrop and its clip
  Ref<Object> icePool;
  float coolTime = 2;
  float meteorDistance = 4;
  int iceCount = 30;
  Ref<Enemy> enemy;

  void Skill();

  void OnFirstFrame() override;

private:
  Routine Attack();
};

}  // namespace ember
