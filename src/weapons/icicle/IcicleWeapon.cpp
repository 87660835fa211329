/*
 * Drops pooled icicles on a ring of points and lets their animation decide when they hurt.
 * OnFirstFrame builds the points, Cycle schedules the drops, and DropNext places an icicle on the
 * point attackNum names and switches it on. From there the icicle gathers enemies through its
 * trigger until the animation calls Attack, then Disappear, which frees it for the pool.
 */
#include "weapons/icicle/IcicleWeapon.h"

#include <algorithm>
#include <cmath>

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"

namespace ember {
namespace {

// Runs during static initialisation, so both operations are known by name before an icicle's
// animation asks for them.
const bool kRegistered = [] {
  Operations::Register<IcicleAttack>("Attack", &IcicleAttack::Attack);
  Operations::Register<IcicleAttack>("Disappear", &IcicleAttack::Disappear);
  return true;
}();

}  // namespace

float IcicleWeapon::DamageBonus() const { return 1 + FiringSheet().plus_IcePickAttackPer; }

float IcicleWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_IcePickMorePer; }

void IcicleSystem::OnFirstFrame() {
  breadth = range ? range->LocalScale().x * 0.5f : 0;
  // DropNext indexes attackPointList without a check, so the points are made before the base class
  // gets its first frame.
  SetPoint();
  ProjectileSystem::OnFirstFrame();
}

void IcicleSystem::SetPoint() {
  Object& centre = *attackPoint;
  for (int k = 0; k < kPoints; ++k) {
    Object& point = GetWorld().Instantiate(centre, &weapon->Owner());
    // k = 0 gives 90 degrees, the top; k = 2 gives 180, the left; k = 7 gives 405, the same as 45.
    const float angle = float(k + 2) * 45.0f * 3.14159265f / 180.0f;
    point.SetPosition(centre.Position() + breadth * glm::vec2{std::cos(angle), std::sin(angle)});
    attackPointList.push_back(point);
  }
}

float IcicleSystem::Cycle() {
  const float coolTime = weapon->GetCooldownTime();
  const int count = weapon->weaponStats.numberOfAttacks;
  DropNext();
  Ref<IcicleSystem> self = *this;
  for (int i = 1; i < count; ++i)
    Invoke("Drop", kDropGap * float(i), [self] {
      if (self && self->Owner().ActiveInHierarchy()) self->DropNext();
    });
  // For three attacks the drops fall at 0, 0.2 and 0.4 s, and the cool-down is added to 0.6 s.
  // With no attacks only the cool-down remains.
  return kDropGap * float(std::max(count, 0)) + coolTime;
}

void IcicleSystem::DropNext() {
  if (weapon->weaponStats.numberOfAttacks <= 0) return;
  Object& icicle = TakeFromPool([](const Object& candidate) { return !candidate.ActiveSelf(); });
  icicle.SetPosition(attackPointList[size_t(attackNum)]->Position());
  attackNum = (attackNum + 1) % kPoints;
  icicle.SetActive(true);
}

void IcicleAttack::OnEnable() {
  if (effect) effect->SetActive(false);
  if (auto* animator = Owner().Get<Animator>()) animator->Play("drop");
}

void IcicleAttack::OnTriggerEnter(Collider& other) {
  if (Enemy* enemy = other.Owner().Get<Enemy>()) enemyList.push_back(enemy);
}

void IcicleAttack::OnTriggerExit(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  auto found = std::find_if(enemyList.begin(), enemyList.end(), [&](const Ref<Enemy>& e) { return e == enemy; });
  if (enemy && found != enemyList.end()) enemyList.erase(found);
  // Enemies destroyed inside the area leave empty references behind, which are swept out here.
  std::erase_if(enemyList, [](const Ref<Enemy>& e) { return !e; });
}

void IcicleAttack::Attack() {
  if (!weaponBase) return;
  PlayEffectSound(weaponBase->effectSound, weaponBase->volume);
  const int damage = Truncate(weaponBase->GetDamage().first);
  // Walks a copy, because an enemy that leaves the area during TakeDamage would change enemyList
  // under the loop.
  for (const Ref<Enemy>& listed : std::vector<Ref<Enemy>>(enemyList))
    if (Enemy* enemy = listed.Get()) enemy->TakeDamage(damage);
  if (effect) effect->SetActive(true);
}

void IcicleAttack::Disappear() { Owner().SetActive(false); }

}  // namespace ember
