/*
 * Fires volleys of homing missiles at enemies entering a circle that follows the firing character.
 * The weapon only writes its stats into the system; the trigger range reacts to an enemy coming
 * in, asks the system for a missile and aims it. The system counts the volley in effectCount and
 * closes it with isFire, and OnFrame opens the next one after the pause. Each missile then moves
 * itself, and on arrival takes its living target off the shared targetList, so that enemy can be
 * aimed at again.
 */
#include "weapons/launcher/SurfaceToAirWeapon.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "weapons/launcher/Homing.h"

namespace ember {

Routine SurfaceToAirWeapon::AttackProcess() {
  PlayEffectSound(effectSound, volume);
  if (GameManager* battle = GameManager::instance.Get(); battle && battle->currentCenterCharacter)
    TakeFirePlayer(battle->currentCenterCharacter.Get());
  // A new firing forgets who already has a missile on the way, so those enemies can be given
  // another.
  if (SurfaceToAirSystem* system = surfaceToAirSystem.Get()) system->targetList.clear();
  co_await NextFrame();
  isEndDuration = false;
  UpadeteRange();
  isEndDuration = true;
}

void SurfaceToAirWeapon::UpadeteRange() {
  SurfaceToAirSystem* system = surfaceToAirSystem.Get();
  if (!system) return;
  system->sizeRange = GetRange();
  system->RangeScale();
  system->missileCount = weaponStats.numberOfAttacks;
  system->missilSpeed = GetProjectileSpeed();
  system->missileDurationTimeAttack = GetDurationTimeAttack();
}

void SurfaceToAirSystem::OnCreate() {
  for (int i = 0; i < objectPoolingCount; ++i) Particle_ObjectPooling();
  // The pool is detached only after it is filled, so missiles do not move along with the launcher.
  if (Object* pool = objectPooling.Get()) pool->SetParent(nullptr);
  effectCount = 0;
  isFire = true;
  isOneEvent = true;
}

void SurfaceToAirSystem::Particle_ObjectPooling() {
  if (!surfaceToAirParticle) return;
  Object& made = GetWorld().Instantiate(surfaceToAirParticle->Owner(), objectPooling.Get());
  auto* particle = made.Get<SurfaceToAirParticle>();
  particle->targetTr.Reset();
  particle->isFireMissile = false;
  particle->surfaceToAirSystem = *this;
  effectPool.push_back(particle);
  made.SetLocalPosition({0, 0});
  made.SetActive(false);
}

void SurfaceToAirSystem::OnFrame() {
  SurfaceToAirWeapon* weapon = surfaceToAirWeapon.Get();
  if (SurfaceToAirTriggerRange* circle = surfaceToAirTriggerRange.Get(); circle && weapon)
    if (Object* shooter = weapon->firePlayer.Get()) circle->Owner().SetPosition(shooter->Position());
  // Counts the pause from the moment ParticleHolderEffect sets currentTime to 0. With a pause of 1
  // s and frames of 0.25 s, four frames count and the fifth opens the next volley.
  if (currentTime < missileDurationTimeAttack) {
    currentTime += GetWorld().GetTime().delta;
    isOneEvent = false;
    return;
  }
  isFire = true;
  // The frames that count clear this flag, so the restart of the circle below happens once per
  // pause and not on each later frame.
  if (isOneEvent) return;
  isOneEvent = true;
  if (SurfaceToAirTriggerRange* circle = surfaceToAirTriggerRange.Get()) circle->Owner().SetActive(false);
  Ref<SurfaceToAirSystem> self = *this;
  // The circle stays off for a moment before it returns, since enemies already inside raise no new
  // enter event while it stays on.
  Invoke("EnableTriggerRange", 0.01f, [self] {
    if (self) self->EnableTriggerRange();
  });
}

SurfaceToAirParticle* SurfaceToAirSystem::ParticleHolderEffect() {
  if (!isFire) return nullptr;
  // A volley larger than the pool grows it rather than reading past its end.
  while (effectCount >= int(effectPool.size()) && surfaceToAirParticle) Particle_ObjectPooling();
  if (effectCount >= int(effectPool.size())) return nullptr;
  SurfaceToAirParticle* particle = effectPool[size_t(effectCount)].Get();
  if (!particle) return nullptr;
  particle->Owner().SetActive(true);
  particle->speed = missilSpeed;
  ++fireCount;
  ++effectCount;
  // With a missileCount of 3 the third call still returns its missile but closes the volley; a
  // fourth gets nullptr until OnFrame has counted the pause.
  if (effectCount >= missileCount) {
    isFire = false;
    effectCount = 0;
    fireCount = 0;
    currentTime = 0;
  }
  PlayEffectSound(effectSound, volume);
  return particle;
}

void SurfaceToAirSystem::RangeScale() {
  if (Object* range = surfaceToAirRange.Get()) range->SetLocalScale({sizeRange, sizeRange, 1});
}

void SurfaceToAirSystem::EnableTriggerRange() {
  if (SurfaceToAirTriggerRange* circle = surfaceToAirTriggerRange.Get()) circle->Owner().SetActive(true);
}

void SurfaceToAirTriggerRange::OnTriggerEnter(Collider& other) {
  SurfaceToAirSystem* system = surfaceToAirSystem.Get();
  if (!system || !other.Owner().Get<Enemy>()) return;
  Object& target = other.Owner();
  const auto& listed = system->targetList;
  if (std::any_of(listed.begin(), listed.end(), [&](const Ref<Object>& t) { return t == &target; })) return;
  FollowTarget(target);
}

void SurfaceToAirTriggerRange::FollowTarget(Object& target) {
  SurfaceToAirParticle* particle = surfaceToAirSystem->ParticleHolderEffect();
  // During a pause the enemy is not listed either, so it can still get a missile when the circle
  // comes back on.
  if (!particle) return;
  particle->targetTr = target;
  particle->isFireMissile = true;
  // Gives the missile a point to fly to even if the target is destroyed before its first step.
  particle->currentTargetVector3 = target.Position();
  particle->Owner().SetPosition(Position());
  surfaceToAirSystem->targetList.push_back(target);
}

void SurfaceToAirParticle::OnEnable() {
  // The zone may have been spent on the previous flight, so each reuse arms it again.
  if (Object* zone = warhead.Get()) zone->SetActive(true);
}

void SurfaceToAirParticle::OnDisable() {
  Owner().SetLocalPosition({0, 0});
  Owner().SetLocalRotation(0);
}

void SurfaceToAirParticle::OnFrame() {
  if (isFireMissile) GoTargetMissile();
}

void SurfaceToAirParticle::GoTargetMissile() {
  if (Object* target = targetTr.Get()) currentTargetVector3 = target->Position();
  const glm::vec2 from = Position();
  SetPosition(Homing::MoveTowards(from, currentTargetVector3, speed * GetWorld().GetTime().delta));
  // Uses the place before the move: on arrival the new position equals the point, and DownFacing
  // would return 0 and flip the missile upright.
  Owner().SetRotation(Homing::DownFacing(from, currentTargetVector3));
  if (glm::length(Position() - currentTargetVector3) > kArrival) return;
  isFireMissile = false;
  if (Object* target = targetTr.Get()) {
    if (SurfaceToAirSystem* system = surfaceToAirSystem.Get())
      std::erase_if(system->targetList, [&](const Ref<Object>& t) { return t == target; });
  } else if (Object* look = enemyHitFx.Get()) {
    // One burst per missile, shown again at each miss, so that misses do not pile up objects.
    if (!burst_) burst_ = GetWorld().Instantiate(*look);
    burst_->SetPosition(Position());
    // Switching off first makes the burst start over even if the last one is still showing.
    burst_->SetActive(false);
    burst_->SetActive(true);
  }
  targetTr.Reset();
  currentTargetVector3 = {0, 0};
  Owner().SetActive(false);
}

}  // namespace ember
