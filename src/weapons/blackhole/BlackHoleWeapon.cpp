/*
 * Throws pooled black holes and runs each one's flight, pull and end. The system's cycle reads the
 * weapon's stats, places a hole and launches it; the hole then brakes itself once it has flown its
 * distance, while its trigger events fill and empty the list of held enemies that the frame update
 * draws inward. Being on that list goes with a cleared isCanMove, so both ways off it, leaving the
 * trigger and the hole's end, set the flag again.
 */
#include "weapons/blackhole/BlackHoleWeapon.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace ember {

float BlackHoleWeapon::RangeBonus() const { return 1 + FiringSheet().plus_BlackHoleRangePer; }
float BlackHoleWeapon::DamageBonus() const { return 1 + FiringSheet().plus_BlackHoleAttackPer; }

float BlackHoleSystem::Cycle() {
  coolTime = weapon->GetCooldownTime();
  speed = weapon->GetProjectileSpeed();
  range = weapon->GetRange();
  PlayEffectSound(weapon->effectSound, weapon->volume);
  const Enemy* target = NearestEnemy();
  glm::vec2 aim = target ? target->Position() - Position() : AimWithoutTarget();
  // Normalizing a zero aim would divide by zero, so an enemy right on the carrier sends the hole
  // left.
  if (glm::length(aim) <= 1e-5f) aim = {-1, 0};
  Object& made = TakeFromPool([](const Object& hole) { return !hole.ActiveSelf() && hole.Get<BlackHole>()->isEnd; });
  BlackHole& hole = *made.Get<BlackHole>();
  hole.isEnd = false;
  made.SetPosition(Position());
  size = {range, range};
  made.SetLocalScale({range, range, 1});
  made.SetActive(true);
  hole.startPos = made.Position();
  // Owner here is the system, not the hole: a system scaled to 6 lets the hole fly 3.
  hole.distance = Owner().LocalScale().x * 0.5f;
  if (Body* body = hole.rb.Get()) body->SetVelocity(glm::normalize(aim) * speed);
  hole.Shoot(weapon->GetDurationTimeAttack());
  return coolTime;
}

void BlackHole::OnFrame() {
  EnemyInBlackHole();
  if (glm::length(Position() - startPos) > distance)
    if (Body* body = rb.Get()) body->SetVelocity({0, 0});
}

void BlackHole::EnemyInBlackHole() {
  const float step = kPullSpeed * GetWorld().GetTime().delta;
  const glm::vec2 centre = Position();
  for (const Ref<Enemy>& listed : enemyList) {
    Enemy* enemy = listed.Get();
    if (!enemy) continue;
    const glm::vec2 gap = centre - enemy->Position();
    const float length = glm::length(gap);
    // An enemy closer than one step lands on the centre instead of overshooting. At a delta of
    // 0.02 the step is 0.1. The same test keeps a zero gap out of the division.
    enemy->Owner().SetPosition(length <= step ? centre : enemy->Position() + gap / length * step);
  }
}

void BlackHole::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (!enemy) return;
  using T = Enemy::EnemyType;
  const T kind = enemy->enemyTypeState;
  if (kind == T::Boss || kind == T::Obstacle || kind == T::EnemyPlayer) return;
  if (const Body* body = enemy->rgdbd2d.Get(); !body || body->Type() == BodyType::Static) return;
  enemy->isCanMove = false;
  enemyList.push_back(enemy);
}

void BlackHole::OnTriggerExit(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (!enemy) return;
  auto found = std::find_if(enemyList.begin(), enemyList.end(), [&](const Ref<Enemy>& e) { return e == enemy; });
  // Enemies that were refused on entry are not listed, so their isCanMove stays untouched.
  if (found == enemyList.end()) return;
  enemy->isCanMove = true;
  enemyList.erase(found);
}

void BlackHole::Shoot(float lifetime) { Start(EndBlackHole(lifetime), "EndBlackHole"); }

Routine BlackHole::EndBlackHole(float lifetime) {
  co_await Seconds(lifetime);
  End();
}

void BlackHole::End() {
  if (Body* body = rb.Get()) body->SetVelocity({0, 0});
  isEnd = true;
  for (const Ref<Enemy>& listed : std::vector<Ref<Enemy>>(enemyList))
    if (Enemy* enemy = listed.Get()) enemy->isCanMove = true;
  // Emptied before the hole is hidden, so an exit event that follows finds nobody to release, and
  // the next throw starts with no one held.
  enemyList.clear();
  Owner().SetActive(false);
}

}  // namespace ember
