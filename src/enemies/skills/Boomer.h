#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

class CreatureShooter;

/// The blast a boomer minion carries: the minion bursts on touching a member, and every member inside the
/// blast takes the boss's damage. The carrier then waits in its pool until its explosion has faded.
class Boomer : public Behaviour<Boomer> {
public:
  Ref<CreatureShooter> creatureShooter;
  /// The free carriers' parent, kept here too: a carrier may go off after its boss and its shooter are gone.
  Ref<Object> boomerPool;
  int damage = 0;
  MemberList charList;
  Ref<Object> boomEffect;  // the carrier's first child

  void Boom();
  /// Back to the pool without going off, when its minion leaves the field another way.
  void Return();

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override { charList.Enter(other); }
  void OnTriggerExit(Collider& other) override { charList.Exit(other); }
};

}  // namespace ember
