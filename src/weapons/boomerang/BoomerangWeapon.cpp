/*
 * Throws volleys of boomerangs and keeps them inside the camera's view until their time runs out.
 * A repeating call set up on the first frame drives the volleys; each one takes hidden boomerangs
 * from the pool, places them and then launches them. In flight, the physics step compares the
 * present position with the previous one to decide on a bounce, so Shoot must run after the
 * boomerang has been placed.
 */
#include "weapons/boomerang/BoomerangWeapon.h"

#include <glm/geometric.hpp>

#include "battle/DPS.h"
#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace ember {

float BoomerangWeapon::DamageBonus() const { return 1 + FiringSheet().plus_BoomerangAttackPer; }

float BoomerangWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_BoomerangMorePer; }

void BoomerangSystem::OnFirstFrame() {
  // Detached from the carrier, so that boomerangs in flight do not move along with it.
  if (Object* parent = pool.Get()) parent->SetParent(nullptr);
  coolTime = weapon->GetCooldownTime();
  if (Object* made = attackTemplate.Get()) made->SetActive(false);
  Ref<BoomerangSystem> self = *this;
  InvokeRepeating("ShootBommerang", 0, coolTime, [self] {
    if (self) self->ShootBommerang();
  });
}

float BoomerangSystem::Cycle() {
  ShootBommerang();
  return coolTime;
}

void BoomerangSystem::ShootBommerang() {
  // Count and duration are read for each volley, so a level-up reaches them, while the interval
  // stays as first set.
  count = weapon->weaponStats.numberOfAttacks;
  duration = weapon->GetDurationTimeAttack();
  std::vector<BoomerangAttack*> taken;
  for (int i = 0; i < count; ++i) {
    Object& boomerang = TakeFromPool([](const Object& candidate) { return !candidate.ActiveSelf(); });
    // Shown inside the loop, so the next pass cannot take the same boomerang again.
    boomerang.SetActive(true);
    boomerang.SetPosition(Position());
    auto* attack = boomerang.Get<BoomerangAttack>();
    attack->duration = duration;
    taken.push_back(attack);
  }
  for (BoomerangAttack* attack : taken) attack->Shoot();
  PlayEffectSound(weapon->effectSound, weapon->volume);
}

glm::vec2 BoomerangAttack::GetRandomDirection() {
  const glm::vec2 drawn{Random::Shared().Range(-1.0f, 1.0f), Random::Shared().Range(-1.0f, 1.0f)};
  const float length = glm::length(drawn);
  return length > 1e-5f ? drawn / length : glm::vec2{0, 0};
}

void BoomerangAttack::Shoot() {
  direction = GetRandomDirection();
  previousPositionX = Position().x;
  previousPositionY = Position().y;
  if (rb) rb->SetVelocity(speed * direction);
  Ref<BoomerangAttack> self = *this;
  // An End still pending from an earlier flight would cut this one short.
  CancelInvoke("End");
  Invoke("End", duration, [self] {
    if (self) self->End();
  });
}

void BoomerangAttack::End() {
  if (rb) rb->SetVelocity({0, 0});
  Owner().SetActive(false);
}

glm::vec2 BoomerangAttack::Bounced(glm::vec2 direction, glm::vec2 at, glm::vec2 previous, glm::vec2 viewMin,
                                   glm::vec2 viewMax) {
  // Being outside is not enough, the boomerang must also be moving outward. With the top edge at
  // 5, going from 4.9 to 5.2 turns (0.6, 0.8) into (0.6, -0.8); a next step at 5.1 is still
  // outside but falling, so it does not flip back. Past a corner, both axes turn in one step.
  if ((at.y > viewMax.y && at.y > previous.y) || (at.y < viewMin.y && at.y < previous.y)) direction.y = -direction.y;
  if ((at.x < viewMin.x && at.x < previous.x) || (at.x > viewMax.x && at.x > previous.x)) direction.x = -direction.x;
  return direction;
}

void BoomerangAttack::OnStep() {
  const glm::vec2 at = Position();
  if (Camera* camera = BattleLink<Camera>(GetWorld())) {
    const Bounds view = camera->View();
    const glm::vec2 turned = Bounced(direction, at, {previousPositionX, previousPositionY}, view.min, view.max);
    if (turned != direction) {
      direction = turned;
      if (rb) rb->SetVelocity(speed * direction);
    }
  }
  // Stored last, since the bounce test above needs the position of the step before.
  previousPositionX = at.x;
  previousPositionY = at.y;
}

void BoomerangAttack::OnFrame() {
  if (look) look->SetRotation(look->Rotation() + spin * GetWorld().GetTime().delta);
}

void BoomerangAttack::OnTriggerEnter(Collider& other) {
  if (Enemy* enemy = other.Owner().Get<Enemy>(); enemy && weapon)
    enemy->TakeDamage(Truncate(weapon->GetDamage().first));
}

}  // namespace ember
