#pragma once
#include "engine/scene/World.h"

namespace ember {

class BossSkill13;

/// Carried by a shield minion: its death takes its boss's shield down.
class Boss13Minion : public Behaviour<Boss13Minion> {
public:
  Ref<BossSkill13> bossSkill;

  void OffInvincible();
};

}  // namespace ember
