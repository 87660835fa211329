#pragma once
#include <functional>

#include "engine/scene/World.h"

namespace ember {

class Animator;
class Enemy;
class SpriteRenderer;

/// A boss's wind-up before an attack: the boss shows its attack pose while its clip plays, and the skill's
/// effect lands at the clip's strike event. A new request while a clip plays takes the place of the old one
/// and starts the clip over, so only the latest request strikes.
class BossAttackAni : public Behaviour<BossAttackAni> {
public:
  Ref<SpriteRenderer> sprite;  // the attack pose
  Ref<Animator> animator;      // plays the attack clip with its "Attack" and "EndAni" events
  Ref<Enemy> enemy;
  Ref<Object> character;  // the member of a melee strike, or none
  std::function<void()> action;

  /// Winds up, then runs `act` at the strike.
  void StartAni(std::function<void()> act);
  /// Winds up, then strikes `member` with the boss's contact attack.
  void StartAni(Object& member);
  /// The strike event.
  void Attack();
  /// The end event: the boss's own look is back.
  void EndAni();

  void OnCreate() override;

private:
  void Play();
};

}  // namespace ember
