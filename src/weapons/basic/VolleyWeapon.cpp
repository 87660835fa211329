#include "weapons/basic/VolleyWeapon.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "battle/DPS.h"
#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "weapons/projectile/Carrier.h"
#include "weapons/volleys/ProjectileHolder.h"
#include "weapons/zones/TriggerRange.h"

namespace ember {

void VolleyWeapon::OnCreate() {
  WeaponBase::OnCreate();
  firePlayer = CarrierOf(*this);
}

float VolleyWeapon::OffsetOf(int i, int n, float spread) {
  return n > 1 ? spread * float(i) - spread * float(n - 1) / 2 : 0;
}

void VolleyWeapon::UpadeteRange() {
  const float r = GetRange();
  if (projectileHolder) projectileHolder->Owner().SetLocalScale(glm::vec3(r, r, 0));
  if (hitCollider) hitCollider->SetLocalScale(glm::vec3(r, r, 0));
}

Routine VolleyWeapon::AttackProcess() {
  co_await NextFrame();
  if (!weaponPrefab) co_return;
  const bool rocketFire = FiresFromLeader();
  if (rocketFire) {
    if (GameManager* gm = GameManager::instance.Get()) firePlayer = gm->currentCenterCharacter;
    UpadeteRange();
  }
  Object* shooter = firePlayer ? firePlayer.Get() : &Owner();
  Object& volley = GetWorld().Instantiate(*weaponPrefab);
  if (rocketFire) currentMissile = volley;
  if (volley.ChildCount() == 0) co_return;
  Object& shot = volley.ChildAt(0);
  shot.SetActive(false);
  auto* holder = volley.Get<ProjectileHolder>();
  if (holder) holder->playerMove = shooter;
  volley.SetActive(true);
  for (int i = 0, n = weaponStats.numberOfAttacks; i < weaponStats.numberOfAttacks;
       ++i, n = weaponStats.numberOfAttacks) {
    Object& copy = GetWorld().Instantiate(shot, &volley);
    copy.SetLocalScale(shot.LocalScale());
    copy.SetActive(true);
    copy.SetLocalPosition({0, OffsetOf(i, n, spread)});
  }
  if (rocketFire) PlayEffectSound(effectSound, volume);
  volley.SetPosition(shooter->Position());
  auto* state = BattleLink<EnemyBattleState>(GetWorld());
  const glm::vec2 direction = state ? -state->AttackWeaponDir() : glm::vec2{0, 0};
  if (holder) holder->direction = direction;
  if (glm::length(direction) > 1e-6f)
    volley.SetRotation(std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f - 180.0f);
}

void VolleyWeapon::TimerRocketBomb() {
  if (triggerMissile) triggerMissile->EvnetSpawnTriggerRange();
  if (currentMissile) currentMissile->SetActive(false);
}

float RocketFireWeapon::DamageBonus() const { return 1 + FiringSheet().plus_RocketGunAttackPer; }

}  // namespace ember
