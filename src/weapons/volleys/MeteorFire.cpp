/*
 * Showers an area with impacts taken from a reused pool. AttackStart sets the interval and starts
 * a routine that places, arms and shows one pooled impact after another. Trigger events keep each
 * impact's list of enemies, and the operations registered here by name let an animation call
 * Attack and Disappear.
 */
#include "weapons/volleys/MeteorFire.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"
#include "weapons/WeaponBase.h"

namespace ember {
namespace {

const bool kRegistered = [] {
  Operations::Register<MeteorWeaponDamage>("Attack", &MeteorWeaponDamage::Attack);
  Operations::Register<MeteorWeaponDamage>("Disappear", &MeteorWeaponDamage::Disappear);
  return true;
}();

}  // namespace

void MeteorWeaponDamage::OnEnable() {
  if (auto* animator = Owner().Get<Animator>(); animator && !animator->defaultState.empty())
    animator->Play(animator->defaultState);
}

void MeteorWeaponDamage::OnTriggerEnter(Collider& other) {
  if (Enemy* enemy = other.Owner().Get<Enemy>()) enemyList.push_back(enemy);
}

void MeteorWeaponDamage::OnTriggerExit(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  auto found = std::find_if(enemyList.begin(), enemyList.end(), [&](const Ref<Enemy>& e) { return e == enemy; });
  // The null test matters: an object without an Enemy could otherwise match a listed reference
  // whose enemy is gone.
  if (enemy && found != enemyList.end()) enemyList.erase(found);
}

void MeteorWeaponDamage::Attack() {
  if (weaponBase) PlayEffectSound(weaponBase->effectSound, weaponBase->volume);
  // The loop runs over a copy because a blow may lead to a trigger exit, which erases from
  // enemyList.
  for (const Ref<Enemy>& listed : std::vector<Ref<Enemy>>(enemyList))
    if (Enemy* enemy = listed.Get()) enemy->TakeDamage(damage, platform::Color{1, 0, 0, 1});
}

void MeteorFire::OnFirstFrame() {
  if (!meteorPrefab) return;
  meteorPrefab->Owner().SetActive(false);
  for (int i = int(meteorList.size()); i < meteorCount; ++i) Meteor(i);
}

MeteorWeaponDamage& MeteorFire::Meteor(int i) {
  // A run asked for more meteors than were made grows the pool rather than reading past it.
  while (int(meteorList.size()) <= i) {
    Object& made = GetWorld().Instantiate(meteorPrefab->Owner(), meteorPool ? meteorPool.Get() : nullptr);
    made.SetActive(false);
    meteorList.push_back(made.Get<MeteorWeaponDamage>());
  }
  return *meteorList[size_t(i)];
}

void MeteorFire::AttackStart() {
  // With the defaults, 2 s over 30 meteors is about 0.067 s between impacts.
  meteorDuration = meteorCount > 0 ? meteorTime / float(meteorCount) : 0;
  Start(MakeMeteor(), "MakeMeteor");
}

void MeteorFire::ReSummonMeteor(int i) {
  if (!meteorPrefab) return;
  MeteorWeaponDamage& meteor = Meteor(i);
  // Hiding first makes the later SetActive a fresh enable, which replays the animation even on an
  // impact still showing from an earlier run.
  meteor.Owner().SetActive(false);
  meteor.damage = weapon ? Truncate(weapon->GetDamage().first) : 0;
  Random& random = GetWorld().GetRandom();
  glm::vec2 offset;
  // Points outside the unit circle are drawn again, which spreads the impacts evenly over the
  // disc: (0.9, 0.9) has a squared length of 1.62 and is rejected, (0.6, 0.6) has 0.72 and is
  // kept.
  do offset = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  while (glm::dot(offset, offset) > 1);
  meteor.Owner().SetPosition(Position() + meteorDistance * offset);
  meteor.Owner().SetActive(true);
}

Routine MeteorFire::MakeMeteor() {
  for (int i = 0; i < meteorCount; ++i) {
    ReSummonMeteor(i);
    co_await Seconds(meteorDuration);
  }
  // The loop has already waited one interval after the last impact, so with the defaults the
  // driver hides about 1.07 s after it.
  co_await Seconds(1);
  Owner().SetActive(false);
}

}  // namespace ember
