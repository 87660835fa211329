/*
 * Runs the firing loop, the detection list and the attack pool that the weapon families build on.
 * The first frame starts one routine, which calls the family's Cycle and sleeps for the seconds it
 * returns. Trigger events keep enemyList current for aiming, and Cycle draws its objects from
 * TakeFromPool and sends them off with Launch.
 */
#include "weapons/projectile/ProjectileSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "enemies/BattleLinks.h"
#include "enemies/Enemy.h"
#include "enemies/TargetSearch.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/util/Random.h"
#include "weapons/Aiming.h"
#include "weapons/WeaponBase.h"

namespace ember {

void ProjectileSystem::OnFirstFrame() {
  if (Object* parent = pool.Get()) parent->SetParent(nullptr);
  if (Object* made = attackTemplate.Get()) made->SetActive(false);
  started_ = true;
  Restart();
}

void ProjectileSystem::OnParentChanged() {
  // A parent change before the first frame is ignored, since OnFirstFrame will start the routine
  // itself.
  if (started_) Restart();
}

void ProjectileSystem::Restart() {
  Stop(firing_);
  firing_ = Start(Firing());
}

Routine ProjectileSystem::Firing() {
  // This runs on every restart, so a change of parent costs a waitFirst system another full
  // cool-down.
  if (waitFirst && weapon) co_await Seconds(weapon->GetCooldownTime());
  while (Owner().ActiveInHierarchy()) {
    const float wait = Cycle();
    co_await Seconds(wait);
  }
}

void ProjectileSystem::OnTriggerEnter(Collider& other) {
  if (Enemy* enemy = other.Owner().Get<Enemy>()) enemyList.push_back(enemy);
}

void ProjectileSystem::OnTriggerExit(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (!enemy) return;
  auto found = std::find_if(enemyList.begin(), enemyList.end(), [&](const Ref<Enemy>& e) { return e == enemy; });
  // Drops a single entry: an enemy that entered with two colliders is listed twice and stays until
  // both have left.
  if (found != enemyList.end()) enemyList.erase(found);
  std::erase_if(enemyList, [](const Ref<Enemy>& e) { return !e; });
}

Enemy* ProjectileSystem::NearestEnemy() const { return TargetSearch::NearestEnemy(enemyList, Position()); }

glm::vec2 ProjectileSystem::AimWithoutTarget() const { return Aiming::NoTargetDirection(GetWorld()); }

glm::vec2 ProjectileSystem::RandomHeading() {
  glm::vec2 drawn;
  // Redraws points outside the unit circle, which would favour the diagonals: (0.9, 0.9) gives
  // 1.62 and is drawn again, while (0.3, 0.4) passes and becomes (0.6, 0.8).
  do {
    drawn = {Random::Shared().Range(-1.0f, 1.0f), Random::Shared().Range(-1.0f, 1.0f)};
  } while (glm::dot(drawn, drawn) > 1);
  return glm::length(drawn) > 1e-5f ? glm::normalize(drawn) : glm::vec2{0, 0};
}

void ProjectileSystem::Launch(Object& attack, glm::vec2 aim, float speed) {
  // A zero aim leaves the object unturned, flying the way its art faces.
  attack.SetRotation(Aiming::FacingAngle(aim));
  if (auto* body = attack.Get<Body>()) body->SetVelocity(Aiming::Along(aim) * speed);
}

// Nothing is reserved here, so a caller taking several objects must make each fail its own test
// before asking for the next.
Object& ProjectileSystem::TakeFromPool(const std::function<bool(const Object&)>& reusable) {
  for (const Ref<Object>& listed : attacks)
    if (Object* attack = listed.Get(); attack && reusable(*attack)) return *attack;
  Object& made = GetWorld().Instantiate(*attackTemplate, pool.Get());
  attacks.push_back(made);
  return made;
}

}  // namespace ember
