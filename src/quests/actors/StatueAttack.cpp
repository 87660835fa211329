/*
 * Runs a turret in two stages: the first frame copies the owner's damage and switches the range
 * collider off until a delayed call enables it, then a member entering the range starts the firing
 * routine. The StartAttack handle keeps a second routine from running beside the first.
 */
#include "quests/actors/StatueAttack.h"

#include "enemies/Enemy.h"
#include "enemies/skills/Bullet.h"
#include "engine/physics/Collider.h"

namespace ember {

void StatueAttack::OnFirstFrame() {
  if (Enemy* owner = BossSkillTools::BossOf(*this)) damage = owner->stats.damage;
  if (auto* range = Get<Collider>()) range->SetEnabled(false);
  if (Object* bullet = bulletPrefab.Get()) bullet->SetActive(false);
  Ref<StatueAttack> self = *this;
  Invoke("AttackStart", 3, [self] {
    if (self)
      if (auto* range = self->Get<Collider>()) range->SetEnabled(true);
  });
}

void StatueAttack::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  if (!StartAttack && Owner().ActiveInHierarchy()) StartAttack = Start(Fire(), "Fire");
}

Routine StatueAttack::Fire() {
  while (Object* target = charList.Nearest(Position())) {
    nearestChar = *target;
    Shoot(*target);
    co_await Seconds(coolTime);
  }
  // Clearing the handle lets the next OnTriggerEnter start Fire again; left set, the turret would
  // stay silent once its range had emptied.
  StartAttack = {};
}

void StatueAttack::Shoot(Object& target) {
  Object* source = bulletPrefab.Get();
  if (!source) return;
  Object& shot = GetWorld().Instantiate(*source, source->Position());
  shot.SetRotation(0);
  shot.SetActive(true);
  if (auto* bullet = shot.Get<Bullet>()) {
    bullet->damage = damage;
    bullet->SetVelocity(BossSkillTools::Toward(Position(), target.Position()) * bulletSpeed);
    // A shot lives until the next one would leave, even when the statue falls first.
    bullet->Shoot();
  }
}

}  // namespace ember
