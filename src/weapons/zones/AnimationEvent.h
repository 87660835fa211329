#pragma once
#include "engine/scene/World.h"

namespace ember {

class Animator;
class TriggerRange;

/// Switches a damage zone on once its effect's animation is 80% through, once per showing: the strike lands
/// when the picture says it does. Each showing plays the animation from its start.
class AnimationEvent : public Behaviour<AnimationEvent> {
public:
  static constexpr float kStrikeAt = 0.8f;
  Ref<Animator> animator;
  Ref<TriggerRange> triggerRange;
  bool isOne = false;

  void OnEnable() override;
  void OnFrame() override;
};

/// A lump of damage a template can carry: it hurts the first damageable thing near it, once, and goes;
/// with nothing near, it goes after its time.
class EnemyTakeDamage : public Behaviour<EnemyTakeDamage> {
public:
  static constexpr float kReach = 0.7f;
  int damage = 5;
  float ttl = 6;
  bool hitDetected = false;

  void OnFrame() override;
};

}  // namespace ember
