#pragma once
#include "engine/scene/World.h"

namespace ember {

class Enemy;
class EnemiesManager;

/// A boss's one second life: the blow that would kill it leaves it at 1 HP with everything but this part
/// switched off, and 3 s later it stands up again at its starting HP. The part then goes, so it happens once.
class Resurrection : public Behaviour<Resurrection> {
public:
  Ref<EnemiesManager> enemiesManager;
  Ref<Enemy> enemy;
  bool isCanResurrection = false;
  int StatHp = 0;
  float reviveDelay = 3;
  Ref<Object> fallenMark;  // shown where the boss lies while it waits

  /// Called by the boss's damage in place of its death.
  void ReRise();
  void Revive();

  void OnFirstFrame() override;
};

}  // namespace ember
