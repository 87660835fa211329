/*
 * Fires bursts of parallel bullets and recycles them through the inherited pool. A cycle reads the
 * weapon's stats once, shoots the first volley at once and schedules the others, so the whole
 * burst shares those numbers. Each volley takes its bullets, then finds one aim and launches them
 * all along it. A bullet flies until its timer or a hit calls End, which hands it back for reuse.
 */
#include "weapons/pistols/DualPistolsWeapon.h"

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"

namespace ember {

float DualPistolsWeapon::DamageBonus() const { return 1 + FiringSheet().plus_DualPistolsAttackPer; }

float DualPistolsWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_DualPistolsMorePer; }

float DualPistolSystem::Cycle() {
  coolTime = weapon->GetCooldownTime();
  duration = weapon->GetDurationTimeAttack();
  count = weapon->weaponStats.numberOfAttacks;
  speed = weapon->GetProjectileSpeed();
  PlayEffectSound(weapon->effectSound, weapon->volume);
  ShootBullet();
  Ref<DualPistolSystem> self = *this;
  for (int volley = 1; volley < kVolleys; ++volley)
    Invoke("Volley", kVolleyGap * float(volley), [self] {
      if (self && self->Owner().ActiveInHierarchy()) self->ShootBullet();
    });
  // The burst is part of the wait: 5 * 0.07 = 0.35 s plus the cool-down, the last volley leaving
  // at 0.28 s.
  return kVolleyGap * kVolleys + coolTime;
}

void DualPistolSystem::ShootBullet() {
  std::vector<Object*> taken;
  for (int i = 0; i < count; ++i) {
    Object& bullet = TakeFromPool([](const Object& candidate) {
      const auto* attack = candidate.Get<DualPistolBullet>();
      return attack && attack->isEnd && !candidate.ActiveInHierarchy();
    });
    auto& attack = *bullet.Get<DualPistolBullet>();
    bullet.SetPosition(Position());
    if (attack.bulletPoint) attack.bulletPoint->SetLocalPosition({0, LaneOffset(i, count)});
    // Reserves the bullet. It is still hidden here, so with isEnd left true the next pass of this
    // loop could be given the same one.
    attack.isEnd = false;
    attack.duration = duration;
    taken.push_back(&bullet);
  }
  const Enemy* target = NearestEnemy();
  const glm::vec2 aim = target ? target->Position() - Position() : AimWithoutTarget();
  for (Object* bullet : taken) {
    bullet->SetActive(true);
    bullet->Get<DualPistolBullet>()->Shoot();
    Launch(*bullet, aim, speed);
  }
}

void DualPistolBullet::Shoot() {
  Ref<DualPistolBullet> self = *this;
  CancelInvoke("End");
  Invoke("End", duration, [self] {
    if (self) self->End();
  });
}

void DualPistolBullet::End() {
  CancelInvoke("End");
  Owner().SetActive(false);
  if (rb) rb->SetVelocity({0, 0});
  if (weapon) Owner().SetPosition(weapon->Position());
  isEnd = true;
}

void DualPistolBullet::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  // The isEnd test lets a bullet that overlaps two enemies hurt only the first.
  if (!enemy || !weapon || isEnd) return;
  enemy->TakeDamage(Truncate(weapon->GetDamage().first));
  End();
}

}  // namespace ember
