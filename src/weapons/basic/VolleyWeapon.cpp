/*
 * Fires a row of shots as one volley object and recycles volleys that have gone inactive.
 * AttackProcess takes a hidden volley, aims its holder, lays out the shots, and then places, turns
 * and shows the whole. Child 0 of a volley is the pattern and stays hidden, so live shots start at
 * child 1. Weapons that fire from the leader also refresh their range and remember the volley in
 * `currentMissile`, which TimerRocketBomb hides later.
 */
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
  // Centres the row on zero: three shots with a spread of 0.5 sit at -0.5, 0 and 0.5, while a lone
  // shot sits at 0.
  return n > 1 ? spread * float(i) - spread * float(n - 1) / 2 : 0;
}

void VolleyWeapon::UpadeteRange() {
  const float r = GetRange();
  if (projectileHolder) projectileHolder->Owner().SetLocalScale(glm::vec3(r, r, 0));
  if (hitCollider) hitCollider->SetLocalScale(glm::vec3(r, r, 0));
}

Object& VolleyWeapon::TakeVolley() {
  // A volley that has landed or flown its time waits hidden for the next shot, at the template's present size.
  for (const Ref<Object>& kept : volleys_)
    if (Object* volley = kept.Get(); volley && !volley->ActiveSelf()) {
      volley->SetLocalScale(weaponPrefab->LocalScale());
      return *volley;
    }
  Object& made = GetWorld().Instantiate(*weaponPrefab);
  // Kept hidden until its shots, position and rotation are set.
  made.SetActive(false);
  volleys_.push_back(made);
  return made;
}

Routine VolleyWeapon::AttackProcess() {
  co_await NextFrame();
  if (!weaponPrefab || weaponPrefab->ChildCount() == 0) co_return;
  const bool rocketFire = FiresFromLeader();
  if (rocketFire) {
    // The leader must be set before UpadeteRange, since GetRange reads the firing member's sheet.
    if (GameManager* gm = GameManager::instance.Get()) firePlayer = gm->currentCenterCharacter;
    UpadeteRange();
  }
  Object* shooter = firePlayer ? firePlayer.Get() : &Owner();
  Object& volley = TakeVolley();
  if (rocketFire) currentMissile = volley;
  Object& shot = volley.ChildAt(0);
  shot.SetActive(false);
  if (auto* holder = volley.Get<ProjectileHolder>()) {
    holder->playerMove = shooter;
    auto* state = BattleLink<EnemyBattleState>(GetWorld());
    const glm::vec2 aim = state ? -state->AttackWeaponDir() : glm::vec2{0, 0};
    holder->direction = glm::length(aim) > 1e-6f ? glm::normalize(aim) : glm::vec2{-1, 0};
  }
  const int n = weaponStats.numberOfAttacks;
  for (int i = 0; i < n; ++i) {
    // Shots left from earlier use are taken first: a volley holding the pattern and two shots
    // needs just one new copy for n = 3.
    Object& copy =
        size_t(i) + 1 < volley.ChildCount() ? volley.ChildAt(size_t(i) + 1) : GetWorld().Instantiate(shot, &volley);
    // A reused shot may have moved or turned in flight, so its whole local transform is reset.
    copy.SetLocalScale(shot.LocalScale());
    copy.SetLocalRotation(0);
    copy.SetLocalPosition({0, OffsetOf(i, n, spread)});
    copy.SetActive(true);
  }
  // Hides the surplus when a volley is reused for fewer shots: with n = 3 and five old shots,
  // children 4 and 5 go dark.
  for (size_t extra = size_t(n) + 1; extra < volley.ChildCount(); ++extra) volley.ChildAt(extra).SetActive(false);
  if (rocketFire) PlayEffectSound(effectSound, volume);
  volley.SetPosition(shooter->Position());
  const glm::vec2 direction =
      volley.Get<ProjectileHolder>() ? volley.Get<ProjectileHolder>()->direction : glm::vec2{-1, 0};
  // The art faces left, so a left aim gives 180 - 180 = 0 degrees and an upward one 90 - 180 =
  // -90.
  volley.SetRotation(std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f - 180.0f);
  volley.SetActive(true);
}

void VolleyWeapon::TimerRocketBomb() {
  if (triggerMissile) triggerMissile->EvnetSpawnTriggerRange();
  // Hiding the volley also returns it to the pool, because TakeVolley picks inactive ones.
  if (currentMissile) currentMissile->SetActive(false);
}

float RocketFireWeapon::DamageBonus() const { return 1 + FiringSheet().plus_RocketGunAttackPer; }

}  // namespace ember
