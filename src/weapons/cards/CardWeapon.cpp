/*
 * Throws a burst of card fans per cycle and spends each card on one enemy. The cycle reads the
 * stats once, throws the first fan and schedules the rest, so all fans of a burst share count,
 * duration and speed. Every card carries its own timer, which alone marks it as finished.
 */
#include "weapons/cards/CardWeapon.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace ember {

float CardWeapon::DamageBonus() const { return 1 + FiringSheet().plus_TrumpCardAttackPer; }

float CardWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_TrumpCardMorePer; }

float CardSystem::Cycle() {
  coolTime = weapon->GetCooldownTime();
  duration = weapon->GetDurationTimeAttack();
  count = weapon->weaponStats.numberOfAttacks;
  speed = weapon->GetProjectileSpeed();
  Ref<CardSystem> self = *this;
  // The shuffle: three riffles across the throw.
  PlayEffectSound(weapon->effectSound, weapon->volume);
  for (int riffle = 1; riffle < 3; ++riffle)
    Invoke("Riffle", 0.3f * float(riffle), [self] {
      if (self && self->weapon) PlayEffectSound(self->weapon->effectSound, self->weapon->volume);
    });
  ShootCard();
  for (int fan = 1; fan < shootCount; ++fan)
    Invoke("Fan", kFanGap * float(fan), [self] {
      if (self && self->Owner().ActiveInHierarchy()) self->ShootCard();
    });
  // The cool-down counts from the end of the burst: ten fans 0.1 s apart and a cool-down of 3 s
  // make 4 s.
  return kFanGap * float(shootCount) + coolTime;
}

void CardSystem::ShootCard() {
  std::vector<Object*> taken;
  for (int i = 0; i < count; ++i) {
    Object& card = TakeFromPool([](const Object& candidate) {
      const auto* attack = candidate.Get<CardAttack>();
      // A card that has hit is hidden but not ended. Taking it then would let its pending End cut
      // the new flight short.
      return attack && attack->isEnd && !candidate.ActiveSelf();
    });
    auto& attack = *card.Get<CardAttack>();
    card.SetPosition(Position());
    card.SetActive(true);
    if (attack.sprite && !sprites.empty())
      attack.sprite->sprite = sprites[size_t(Random::Shared().Range(0, int(sprites.size())))];
    attack.isEnd = false;
    // Must be set before Shoot, which uses it as the delay of End.
    attack.duration = duration;
    taken.push_back(&card);
  }
  const glm::vec2 aim = AimWithoutTarget();
  // The aim is read for each fan, so a burst follows a turning aim; without one the fan points
  // left.
  const float base = glm::length(aim) > 1e-6f ? std::atan2(aim.y, aim.x) : 3.14159265f;
  for (size_t k = 0; k < taken.size(); ++k) {
    // Three cards stand at -15, 0 and 15 degrees, four at -22.5, -7.5, 7.5 and 22.5.
    const float angle = base + FanAngle(int(k), int(taken.size())) * 3.14159265f / 180.0f;
    taken[k]->Get<CardAttack>()->Shoot();
    Launch(*taken[k], {std::cos(angle), std::sin(angle)}, speed);
  }
}

void CardAttack::Shoot() {
  Ref<CardAttack> self = *this;
  Invoke("End", duration, [self] {
    if (self) self->End();
  });
}

void CardAttack::End() {
  if (rb) rb->SetVelocity({0, 0});
  isEnd = true;
  Owner().SetActive(false);
}

void CardAttack::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  // A hidden card has already hit, so a second enemy touched in the same step takes nothing.
  if (!enemy || !weapon || !Owner().ActiveSelf()) return;
  enemy->TakeDamage(Truncate(weapon->GetDamage().first));
  Owner().SetActive(false);
}

}  // namespace ember
