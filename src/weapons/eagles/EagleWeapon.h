#pragma once
#include <glm/vec2.hpp>

#include "enemies/BattleLinks.h"
#include "weapons/projectile/ProjectileSystem.h"
#include "weapons/skills/ShellWeapon.h"

namespace ember {

class Body;
class Character;

/// The eagles' stats; its system calls the flock.
class EagleWeapon : public WeaponBehaviour<EagleWeapon, ShellWeapon> {};

/// Once per cool-down it calls the whole flock back and sends it out anew from the carrier: one eagle per
/// attack of the stats as they stand, each with a fifth of the carrier's maximum HP.
class EagleSystem : public ProjectileSystem {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<EagleSystem>(*this); }

protected:
  float Cycle() override;
};

/// One eagle's hits and life: it hurts each enemy it flies into, and enemies that touch it hurt it as they
/// hurt a member. It has HP of its own, no armour, and is hidden, free for the next call, when they run out.
class Eagle : public Behaviour<Eagle>, public EnemyTarget {
public:
  Ref<WeaponBase> weapon;
  Ref<Character> eagleCharacter;
  bool isEnd = true;

  void OnDisable() override { isEnd = true; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void TakeDamage(int damage) override;
  int MaxHp() const override;
  bool IsHero() const override { return false; }
};

/// An eagle's flight: off in a random direction when it is sent, then every 0.3 to 0.5 s at the nearest enemy
/// within 20, or, with none, at a point near the leading member, so that idle eagles circle the team.
class EagleMove : public Behaviour<EagleMove> {
public:
  static constexpr float kSight = 20;

  Ref<WeaponBase> weapon;
  Ref<Body> rb;
  Ref<Object> look;  // turned to face the flight
  Ref<Object> target;
  glm::vec2 direction{0, 0};
  float time = 0;
  float randTime = 0.4f;

  void OnEnable() override;
  void OnFrame() override;
  void OnStep() override;
  void FindTarget();
};

}  // namespace ember
