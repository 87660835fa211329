#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Enemy;

/// Turns a boss's latest wave of minions into boomers, three a second: each gets a blast to carry, four
/// times its speed and 1 HP, and bursts on the first member it touches.
class CreatureShooter : public Behaviour<CreatureShooter> {
public:
  /// One minion of a wave, with the life it was summoned in: its pooled object may be someone else by the
  /// time its turn comes.
  struct Minion {
    Ref<Enemy> enemy;
    uint32_t life = 0;
  };

  std::vector<Minion> enemies;  // the latest wave, not yet handed to a conversion
  Ref<Object> boomer;           // the carrier template
  Ref<Object> boomerPool;       // the free carriers' parent, at world level
  int damage = 0;
  float wait = 1;

  void Add(Enemy& minion);
  void ShootStart();
  Routine Shoot();

  void OnFirstFrame() override;

private:
  Object& TakeCarrier();
  void Convert(Enemy& minion);
};

}  // namespace ember
