#pragma once
#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// The fireball ring: every 3 s the boss winds up and sends a ring of fireballs out in all directions; each
/// second ring is turned by half a step, so standing in a gap works only once.
class BossSkill7 : public Behaviour<BossSkill7> {
public:
  Ref<Object> fireBallTemplate;  // a Bullet with a body, its art pointing along +y
  int fireBallCount = 0;
  float fireBallSpeed = 0;
  int fireNum = 0;
  Ref<Enemy> enemy;

  void Attack();
  void Shoot();

  void OnFirstFrame() override;
};

}  // namespace ember
