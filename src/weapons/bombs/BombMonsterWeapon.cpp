/*
 * Sends out bomb monsters and drives each from launch to explosion. The system takes hidden,
 * finished bombs from the pool, scales their blasts and calls Shoot; a routine then picks targets,
 * the physics step steers, and a touch sets off Boom. The isEnd flag separates the chase from the
 * explosion that follows it.
 */
#include "weapons/bombs/BombMonsterWeapon.h"

#include <glm/geometric.hpp>

#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "enemies/TargetSearch.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "weapons/explosion/RocketBoom.h"

namespace ember {

float BombMonsterSystem::Cycle() {
  const float size = weapon->GetRange();
  for (int i = 0; i < weapon->weaponStats.numberOfAttacks; ++i) {
    // Taken bombs are shown at once, so a volley never takes one bomb twice.
    Object& made = TakeFromPool([](const Object& bomb) {
      const auto* monster = bomb.Get<BombMonster>();
      // Both tests matter: isEnd is already true while the explosion plays, and only the hidden
      // state shows that it is over.
      return !bomb.ActiveSelf() && monster && monster->isEnd;
    });
    made.SetPosition(Position());
    if (BombMonster* bomb = made.Get<BombMonster>()) {
      if (RocketBoom* blast = bomb->boom.Get()) blast->Owner().SetLocalScale(glm::vec2{size, size});
      bomb->Shoot();
    }
  }
  return weapon->GetCooldownTime();
}

void BombMonster::Shoot() {
  // Cleared before the bomb is shown, or OnFrame would hide it again at once.
  isEnd = false;
  direction = ProjectileSystem::RandomHeading();
  target = nullptr;
  if (Monster) Monster->SetActive(true);
  if (boomEffect) boomEffect->SetActive(false);
  // Must come before the search starts, whose loop ends on an inactive owner.
  Owner().SetActive(true);
  Start(FindNewTarget(), "FindNewTarget");
}

Routine BombMonster::FindNewTarget() {
  while (Owner().ActiveInHierarchy()) {
    // With no enemy found the old target stays, and once that is gone OnStep keeps the last
    // heading.
    if (Enemy* nearest = TargetSearch::NearestOnField(GetWorld(), Position())) target = nearest->Owner();
    co_await Seconds(kRetargetSeconds);
  }
}

void BombMonster::OnStep() {
  if (Object* chased = target.Get(); chased && chased->ActiveInHierarchy()) {
    const glm::vec2 offset = chased->Position() - Position();
    direction = glm::length(offset) > 1e-5f ? glm::normalize(offset) : glm::vec2{0, 0};
  }
  if (rb && weapon) rb->SetVelocity(direction * weapon->GetProjectileSpeed());
}

void BombMonster::OnFrame() {
  if (isEnd && !(boomEffect && boomEffect->ActiveSelf())) Owner().SetActive(false);
}

void BombMonster::OnTriggerEnter(Collider& other) {
  if (!isEnd && other.Owner().Get<Enemy>()) Boom();
}

void BombMonster::Boom() {
  if (Monster) Monster->SetActive(false);
  if (boomEffect) boomEffect->SetActive(true);
  if (boom) boom->Boom();
  if (weapon) PlayEffectSound(weapon->effectSound, weapon->volume);
  isEnd = true;
}

}  // namespace ember
