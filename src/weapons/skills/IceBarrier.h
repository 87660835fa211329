#pragma once
#include <vector>

#include "enemies/BattleLinks.h"
#include "engine/scene/World.h"

namespace ember {

class IceBarrierWeapon;

/// The ice barrier's guard on its carrier: while the barrier is up it takes every contact attack, freezing an
/// ordinary attacker blue for 3 s, and shows its picture. Switched off with its carrier, it thaws whatever it
/// still holds, so no enemy stays frozen for the rest of the battle.
class IceBarrier : public Behaviour<IceBarrier>, public ContactGuard {
public:
  static constexpr float kFreezeSeconds = 3;

  Ref<IceBarrierWeapon> iceBarrierWeapon;
  Ref<Object> Image;  // the barrier's picture

  void OnFrame() override;
  void OnDisable() override;
  bool TakeContact(Enemy& attacker) override;
  void FreezeEnemy(Enemy& enemy);

private:
  Routine Freeze(Ref<Enemy> enemy);
  void Thaw(Enemy& enemy);
  std::vector<Ref<Enemy>> frozen_;  // one entry per running freeze
};

}  // namespace ember
