#pragma once
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Enemy;
class WeaponBase;

/// One meteor impact: it keeps the enemies inside, and its animation's `Attack` hits each of them once with
/// the damage its driver wrote; `Disappear` hides it.
class MeteorWeaponDamage : public Behaviour<MeteorWeaponDamage> {
public:
  Ref<WeaponBase> weaponBase;
  int damage = 0;
  std::vector<Ref<Enemy>> enemyList;

  /// Each showing plays the impact's fall from its start.
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Attack();
  void Disappear() { Owner().SetActive(false); }
};

/// The meteor-shower driver: drops a run of impacts at random points round itself, one every
/// `meteorTime / meteorCount` seconds, and hides itself a second after the last.
class MeteorFire : public Behaviour<MeteorFire> {
public:
  Ref<WeaponBase> weapon;
  Ref<MeteorWeaponDamage> meteorPrefab;  // the impact template
  Ref<Object> meteorPool;
  std::vector<Ref<MeteorWeaponDamage>> meteorList;
  int meteorCount = 30;
  float meteorDuration = 0;
  float meteorTime = 2;
  float meteorDistance = 5;

  void OnFirstFrame() override;
  void AttackStart();
  void ReSummonMeteor(int i);

private:
  MeteorWeaponDamage& Meteor(int i);
  Routine MakeMeteor();
};

}  // namespace ember
