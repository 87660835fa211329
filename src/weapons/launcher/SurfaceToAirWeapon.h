#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "weapons/MoverWeapon.h"

namespace ember {

class SurfaceToAirParticle;
class SurfaceToAirSystem;
class SurfaceToAirTriggerRange;

/// The sky launcher's stats. Each firing only moves its circle to the leader of the moment and writes the
/// stats into the launcher; the launcher hands out the missiles.
class SurfaceToAirWeapon : public MoverBehaviour<SurfaceToAirWeapon> {
public:
  Ref<SurfaceToAirSystem> surfaceToAirSystem;

  /// Writes range, volley size, missile speed and pause into the launcher.
  void UpadeteRange();

protected:
  void Attack() override { Start(AttackProcess()); }
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }

private:
  Routine AttackProcess();
};

/// Hands one homing missile to each enemy that comes into its circle, in volleys of `missileCount` with a
/// pause of `missileDurationTimeAttack` between them; after a pause the circle is switched off and on, so
/// that the enemies already inside count as coming in. Missiles come from a pool in turn, which grows when a
/// volley is larger than the pool.
class SurfaceToAirSystem : public Behaviour<SurfaceToAirSystem> {
public:
  Ref<Object> surfaceToAirRange;
  Ref<SurfaceToAirTriggerRange> surfaceToAirTriggerRange;
  Ref<SurfaceToAirParticle> surfaceToAirParticle;  // the pooled missiles' template
  Ref<SurfaceToAirWeapon> surfaceToAirWeapon;
  float sizeRange = 0;
  float missilSpeed = 1;
  int missileCount = 10;
  float missileDurationTimeAttack = 1;
  int objectPoolingCount = 10;
  Ref<Object> objectPooling;
  int effectCount = 0;
  std::vector<Ref<SurfaceToAirParticle>> effectPool;
  std::vector<Ref<Object>> targetList;  // enemies with a missile on the way
  std::string effectSound;
  float volume = 0.4f;
  bool isFire = true;
  int fireCount = 0;
  float currentTime = 0;
  bool isOneEvent = true;

  void OnCreate() override;
  void OnFrame() override;
  void Particle_ObjectPooling();
  /// The next missile of the volley, or nullptr during the pause.
  SurfaceToAirParticle* ParticleHolderEffect();
  void RangeScale();
  void EnableTriggerRange();
};

/// The launcher's circle: gives a missile to each enemy coming in that has none on the way.
class SurfaceToAirTriggerRange : public Behaviour<SurfaceToAirTriggerRange> {
public:
  Ref<SurfaceToAirSystem> surfaceToAirSystem;

  void OnTriggerEnter(Collider& other) override;
  void FollowTarget(Object& target);
};

/// One homing missile: it flies to its enemy, or to where it last saw it, and goes back to the pool on
/// arrival; arriving where a gone target stood, it bursts there. Its warhead zone does the hurting.
class SurfaceToAirParticle : public Behaviour<SurfaceToAirParticle> {
public:
  static constexpr float kArrival = 0.1f;
  Ref<Object> targetTr;
  bool isFireMissile = false;
  float speed = 1;
  Ref<SurfaceToAirSystem> surfaceToAirSystem;
  Ref<Object> enemyHitFx;
  Ref<Object> warhead;  // the damage zone, spent on its first hit
  glm::vec2 currentTargetVector3{0, 0};

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void GoTargetMissile();

private:
  Ref<Object> burst_;
};

}  // namespace ember
