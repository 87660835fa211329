#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class TriggerRange;
class WeaponBase;

/// The strike of a charge-driven weapon: it drops its strike visual and damage zone on each enemy that its
/// charge collected, from holders made in advance.
class AttackWeaponSpawnBase : public Component {
public:
  Ref<WeaponBase> weaponBase;
  std::vector<Ref<Object>> targetTrList;  // the enemies of this charge
  Ref<Object> particleHoler;              // the strike's visual template
  Ref<TriggerRange> hitCollider;          // the strike's damage zone template

  virtual void TargetAttack() = 0;
  virtual void Init() {}
  void OnFirstFrame() override;
};

/// The strike effect of the ice pick and the meteor strike: a round-robin pool of holders, each a copy of
/// the visual and the zone, the zone switched on by the visual's animation.
class StrikeSpawn : public AttackWeaponSpawnBase {
public:
  int effectObjectCount = 10;
  Ref<Object> objectPooling;  // parent of the holders
  int effectCount = 0;
  std::vector<Ref<Object>> effectPool;
  Ref<Object> currentHolder;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<StrikeSpawn>(*this); }
  void OnCreate() override { Effect_ObjectPooling(); }
  void TargetAttack() override;

private:
  void Effect_ObjectPooling();
  Object& ParticleHolderEffect();
};
using IcePickSpawn = StrikeSpawn;
using MeteorSpawn = StrikeSpawn;

/// The charge area of a charge-driven weapon: it follows the firing member while the weapon charges,
/// collects up to six enemies, and at the end of the duration hands them to a strike effect and restarts the
/// weapon's charge.
class TriggerSpawnWeaponBase : public Behaviour<TriggerSpawnWeaponBase> {
public:
  Ref<WeaponBase> weaponBase;
  std::vector<Ref<Object>> attackTargetList;
  int attackCount = 1;
  float currentTime = 0;
  int effectObjectCount = 10;
  Ref<Object> objectPooling;  // parent of the strike effects
  int effectCount = 0;
  std::vector<Ref<AttackWeaponSpawnBase>> effectPool;
  Ref<AttackWeaponSpawnBase> attackWeaponSpawnBase;  // the strike-effect template
  Ref<AttackWeaponSpawnBase> currentParticle;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override { Collect(other); }
  void OnTriggerStay(Collider& other) override { Collect(other); }
  void ParticleHolderEffect();

private:
  void Collect(Collider& other);
};
using TriggerSpawnIcePick = TriggerSpawnWeaponBase;
using TriggerSpawnMeteor = TriggerSpawnWeaponBase;

}  // namespace ember
