/*
 * Flies one moth of a burst: Shoot books End after `duration` seconds, and End stops the moth and
 * frees it for another throw.
 */
#include "enemies/skills/Butter.h"

#include "enemies/BattleLinks.h"
#include "enemies/skills/SkillRange.h"
#include "engine/physics/Body.h"

namespace ember {

void Butter::OnFirstFrame() {
  if (!rb) rb = Get<Body>();
}

void Butter::SetVelocity(glm::vec2 velocity) {
  if (!rb) rb = Get<Body>();
  if (Body* body = rb.Get()) body->SetVelocity(velocity);
}

void Butter::Shoot() {
  Ref<Butter> self = *this;
  Invoke("End", duration, [self] {
    if (self) self->End();
  });
}

void Butter::End() {
  SetVelocity({0, 0});
  isEnd = true;
  Owner().SetActive(false);
}

void Butter::OnTriggerEnter(Collider& other) {
  Object* member = MemberList::MemberOf(other);
  EnemyTarget* target = member ? BossSkillTools::TargetOf(*member) : nullptr;
  if (!target) return;
  target->TakeDamage(damage);
  // `isEnd` stays false here, because the End already booked would otherwise cut short the moth's
  // next flight.
  Owner().SetActive(false);
}

}  // namespace ember
