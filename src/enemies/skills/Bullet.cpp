/*
 * Moves a skill's shot through its Body, hurts a member it touches and then switches the shot off.
 * For bullets not marked as a boss's, OnFrame also freezes the shot during a time stop and then
 * gives back the velocity it had.
 */
#include "enemies/skills/Bullet.h"

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/skills/SkillRange.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace ember {
namespace {

bool Moving(glm::vec2 velocity) { return velocity.x * velocity.x + velocity.y * velocity.y >= 1e-10f; }

}  // namespace

void Bullet::OnFirstFrame() {
  if (!rb) rb = Get<Body>();
}

void Bullet::SetVelocity(glm::vec2 velocity) {
  // Skills set a velocity right after making a bullet, when OnFirstFrame may not have found the
  // body yet.
  if (!rb) rb = Get<Body>();
  if (Body* body = rb.Get()) body->SetVelocity(velocity);
}

void Bullet::Shoot() {
  Ref<Bullet> self = *this;
  Invoke("DestroyIt", 3, [self] {
    if (self) self->DestroyIt();
  });
}

void Bullet::DestroyIt() { GetWorld().Destroy(Owner()); }

void Bullet::OnFrame() {
  if (isBossBullet) return;
  Body* body = rb.Get();
  if (!body) return;
  GameManager* gm = GameManager::instance.Get();
  const bool stopped = gm && gm->isTimeStop;
  // The last moving velocity is remembered: a shot flying at (3, 4) is zeroed during the stop and
  // set to (3, 4) again after it.
  if (!stopped && Moving(body->Velocity()))
    nowVelocity = body->Velocity();
  else if (stopped)
    body->SetVelocity({0, 0});
  else
    body->SetVelocity(nowVelocity);
}

void Bullet::OnTriggerEnter(Collider& other) {
  Object* member = MemberList::MemberOf(other);
  if (!member) return;
  EnemyTarget* target = BossSkillTools::TargetOf(*member);
  if (!target) return;
  target->TakeDamage(damage);
  isEnd = true;
  SetVelocity({0, 0});
  // Switched off, not destroyed, so BossSkill2 can throw the same stone again.
  Owner().SetActive(false);
}

}  // namespace ember
