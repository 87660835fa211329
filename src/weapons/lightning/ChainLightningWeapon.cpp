/*
 * Sends pooled bolts that travel by jumping their own object from enemy to enemy. Cycle places and
 * activates a bolt, then ShootLightning starts its routine, which alternates between GetMostClose
 * and Hop. Because Hop moves the bolt itself, each search is centred on the last enemy struck.
 * damagedEnemyList keeps a chain from returning to an enemy, and the bolt is free for the pool
 * once its routine hides it.
 */
#include "weapons/lightning/ChainLightningWeapon.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "battle/DPS.h"
#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "enemies/TargetSearch.h"
#include "engine/render/LineRenderer.h"
#include "engine/util/Numbers.h"

namespace ember {

float ChainLightningWeapon::DamageBonus() const { return 1 + FiringSheet().plus_ChainLightningAttackPer; }

float ChainLightningWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_ChainLightningMorePer; }

float ChainLightningSystem::Cycle() {
  coolTime = weapon->GetCooldownTime();
  Object& bolt = TakeFromPool([](const Object& candidate) { return !candidate.ActiveInHierarchy(); });
  bolt.SetPosition(Position());
  PlayEffectSound(weapon->effectSound, weapon->volume);
  bolt.SetActive(true);
  bolt.Get<ChainLightning>()->ShootLightning();
  return coolTime;
}

void ChainLightning::ShootLightning() { Start(Shoot(), "Shoot"); }

Routine ChainLightning::Shoot() {
  damagedEnemyList.clear();
  // Damage and range are read once, so a change to the weapon during the chain does not affect
  // this bolt.
  damage = weaponBase->GetDamage().first;
  range = weaponBase->GetRange();
  if (chainLightningSystem) Owner().SetPosition(chainLightningSystem->Position());
  maxChainCount = weaponBase->weaponStats.numberOfAttacks;
  for (int hop = 0; hop < maxChainCount; ++hop) {
    Enemy* next = GetMostClose();
    if (!next && hop == 0) {  // nobody near: one flash opposite the aim
      auto* state = BattleLink<EnemyBattleState>(GetWorld());
      // Aiming up with a range of 4 draws the flash 4 units down. Without a battle state or an aim
      // the bolt stays where it is.
      const glm::vec2 aim = state ? -state->AttackWeaponDir() : glm::vec2{0, 0};
      const float length = glm::length(aim);
      Hop(Position() + (length > 1e-5f ? aim / length * range : glm::vec2{0, 0}));
      co_await Seconds(kHop);
      break;
    }
    // Running out of unstruck enemies later on ends the chain early, without a flash.
    if (!next) break;
    Hop(next->Position());
    next->TakeDamage(Truncate(damage), platform::Color{1, 0.92156863f, 0.015686275f, 1});
    damagedEnemyList.push_back(next);
    co_await Seconds(kHop);
  }
  Owner().SetActive(false);
}

void ChainLightning::Hop(glm::vec2 to) {
  // The old place is kept before the move, as the line is drawn from there to the new one.
  prevPos = Position();
  Owner().SetPosition(to);
  if (lightning) lightning->SetLine(prevPos, to);
}

Enemy* ChainLightning::GetMostClose() {
  if (range <= 0) return nullptr;
  Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Enemy* enemy : TargetSearch::EnemiesInCircle(GetWorld(), Position(), range)) {
    if (std::any_of(damagedEnemyList.begin(), damagedEnemyList.end(),
                    [&](const Ref<Enemy>& struck) { return struck == enemy; }))
      continue;
    const glm::vec2 offset = enemy->Position() - Position();
    // Squared distances give the same order as real ones, so no square root is needed.
    const float distance = glm::dot(offset, offset);
    if (distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

}  // namespace ember
