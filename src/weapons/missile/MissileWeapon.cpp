/*
 * Launches salvos of guided missiles that leave in random directions and curve toward their
 * targets ever more sharply. Cycle claims the missiles, shares out the nearest enemies and
 * schedules one delayed launch per missile, which calls Shoot. While isShooting is set, OnFrame
 * turns the missile, sets its velocity along its left side and looks for a new target when the old
 * one is gone. A hit or the end of the lifetime calls End, but a missile returns to the pool only
 * when isEnd is set later.
 */
#include "weapons/missile/MissileWeapon.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "enemies/TargetSearch.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace ember {
namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;
constexpr float kNewTargetRadius = 10;

/// The rotation that turns an object's left side along a direction.
float FacingLeftAlong(glm::vec2 direction) { return std::atan2(direction.y, direction.x) * kDegrees - 180.0f; }

}  // namespace

float MissileWeapon::DamageBonus() const { return 1 + FiringSheet().plus_GuidedMissileAttackPer; }

float MissileWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_GuidedMissileMorePer; }

// Picks the nearest enemy not yet chosen, over and over, so the result is sorted by distance. It
// is shorter than num when the list runs out: asking for 5 with 2 enemies listed returns 2.
std::vector<Enemy*> MissileSystem::GetTargets(const std::vector<Ref<Enemy>>& list, int num, glm::vec2 from) {
  std::vector<Enemy*> chosen;
  while (int(chosen.size()) < num) {
    Enemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Enemy>& listed : list) {
      Enemy* enemy = listed.Get();
      if (!enemy || std::find(chosen.begin(), chosen.end(), enemy) != chosen.end()) continue;
      const glm::vec2 offset = enemy->Position() - from;
      if (glm::dot(offset, offset) < best) {
        best = glm::dot(offset, offset);
        nearest = enemy;
      }
    }
    if (!nearest) break;
    chosen.push_back(nearest);
  }
  return chosen;
}

float MissileSystem::Cycle() {
  PlayEffectSound(weapon->effectSound, weapon->volume);
  coolTime = weapon->GetCooldownTime();
  duration = weapon->GetDurationTimeAttack();
  speed = weapon->GetProjectileSpeed();
  range = weapon->GetRange();
  count = weapon->weaponStats.numberOfAttacks;
  Owner().SetLocalScale(glm::vec3(range, range, 0));  // the area grows with the range
  std::vector<Ref<MissileAttack>> salvo;
  for (int i = 0; i < count; ++i) {
    Object& missile = TakeFromPool([&salvo](const Object& candidate) {
      const auto* attack = candidate.Get<MissileAttack>();
      if (!attack || !attack->isEnd || attack->isShooting || candidate.ActiveInHierarchy()) return false;
      return std::none_of(salvo.begin(), salvo.end(), [&](const Ref<MissileAttack>& taken) { return taken == attack; });
    });
    auto* attack = missile.Get<MissileAttack>();
    // Claims the missile while it is still hidden, so neither later picks in this loop nor a
    // following cycle take it before its launch.
    attack->isEnd = false;
    salvo.push_back(attack);
  }
  std::vector<Ref<Enemy>> targets;
  for (Enemy* enemy : GetTargets(enemyList, count, Position())) targets.push_back(enemy);
  PlayEffectSound(shootSound, volume);
  Ref<MissileSystem> self = *this;
  for (size_t i = 0; i < salvo.size(); ++i) {
    Ref<MissileAttack> missile = salvo[i];
    // Five missiles and two targets give 0, 1, 0, 1, 0. With no targets the missile starts without
    // one and searches for itself in flight.
    Ref<Enemy> target = targets.empty() ? Ref<Enemy>() : targets[i % targets.size()];
    Invoke("Launch", kGap * float(i), [self, missile, target] {
      if (!self || !missile) return;
      // Position, speed and duration are taken at launch, so later missiles start from where the
      // carrier has moved to.
      missile->Owner().SetPosition(self->Position());
      missile->speed = self->speed;
      missile->duration = self->duration;
      missile->Shoot(target.Get());
    });
  }
  return kGap * float(salvo.size()) + coolTime;
}

void MissileAttack::Shoot(Enemy* target) {
  targetEnemy = target;
  glm::vec2 heading{Random::Shared().Range(-1.0f, 1.0f), Random::Shared().Range(-1.0f, 1.0f)};
  const float length = glm::length(heading);
  heading = length > 1e-5f ? heading / length : glm::vec2{0, 0};
  turnSpeed = 3;
  Owner().SetRotation(FacingLeftAlong(heading));
  Owner().SetActive(true);
  isShooting = true;
  Ref<MissileAttack> self = *this;
  // The lifetime runs on delayed calls, which outlive a hidden missile: ended, then free a second later.
  Invoke("EndShooting", duration, [self] {
    if (self) self->End();
  });
  // A missile that hits early also waits for this call. Otherwise the EndShooting call still
  // pending from that flight could cut its next one short.
  Invoke("Reusable", duration + 1, [self] {
    if (self) self->isEnd = true;
  });
}

void MissileAttack::End() {
  if (rb) rb->SetVelocity({0, 0});
  isShooting = false;
  Owner().SetActive(false);
}

float MissileAttack::TurnedToward(float rotation, float goal, float share) {
  // The remainder picks the shorter way round: from 350 to 10 degrees is +20, not -340, and half a
  // share then gives 360.
  const float apart = std::remainder(goal - rotation, 360.0f);
  // The clamp keeps a long frame or a high turnSpeed from swinging past the goal.
  return rotation + apart * std::clamp(share, 0.0f, 1.0f);
}

void MissileAttack::LookTarget(float deltaTime) {
  const glm::vec2 toward = targetEnemy->Position() - Position();
  if (glm::length(toward) < 1e-5f) return;
  Owner().SetRotation(TurnedToward(Owner().Rotation(), FacingLeftAlong(toward), turnSpeed * deltaTime));
}

void MissileAttack::OnFrame() {
  if (!isShooting) return;
  const float deltaTime = GetWorld().GetTime().delta;
  if (targetEnemy && targetEnemy->Owner().ActiveInHierarchy())
    LookTarget(deltaTime);
  else
    targetEnemy = TargetSearch::NearestInCircle(GetWorld(), Position(), kNewTargetRadius);
  // The left side lies 180 degrees from the rotation, hence the minus signs below: a rotation of
  // -180 flies to the right.
  const float angle = Owner().Rotation() / kDegrees;
  if (rb) rb->SetVelocity(glm::vec2{-std::cos(angle), -std::sin(angle)} * speed);
  // turnSpeed starts at 3 and gains 10 a second. In a 0.02 s frame the missile closes 6% of the
  // angle at launch and 26% a second later, which keeps it from circling its target for long.
  turnSpeed += deltaTime * 10;
}

void MissileAttack::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  // Enemies without hit points are flown through, so the missile is not wasted on them.
  if (!enemy || !weapon || !isShooting || enemy->stats.hp <= 0) return;
  enemy->TakeDamage(Truncate(weapon->GetDamage().first));
  End();
}

}  // namespace ember
