/*
 * Runs the blizzard as one endless routine of storm and rest, and the field that catches enemies
 * in it. The routine is started on the first frame and started anew when the weapon changes
 * parent. The field works apart from it, through trigger events and an optional countdown that
 * hides it.
 */
#include "weapons/blizzard/BlizzardWeapon.h"

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/Aiming.h"

namespace ember {

void ResizeParticle::Resize(float size) {
  for (const Ref<ParticleSystem>& listed : particles)
    if (ParticleSystem* system = listed.Get()) system->startSize = {size, size};
}

float BlizzardWeapon::RangeBonus() const { return 1 + FiringSheet().plus_BlizzardRangePer; }

void BlizzardWeapon::OnFirstFrame() {
  AreaPassWeapon::OnFirstFrame();
  started_ = true;
  // Started by hand, since FiringClockStep is empty here and never fires the weapon.
  Attack();
}

void BlizzardWeapon::OnParentChanged() {
  // A parent set before the first frame must not start the loop early; OnFirstFrame does that.
  if (!started_) return;
  Stop(kLoop);
  Attack();
}

Routine BlizzardWeapon::StormLoop() {
  const float duration = GetDurationTimeAttack();
  const float coolTime = GetCooldownTime();
  while (Owner().ActiveInHierarchy()) {
    // Range is read every round, unlike the two times: with 3 s of storm and 5 s of rest, a larger
    // range shows at the next start, 8 s after the last.
    const float r = GetRange();
    if (ResizeParticle* snow = particles.Get()) snow->Resize(r);
    PlayEffectSound(effectSound, volume);
    isEndDuration = false;
    if (Object* effect = fxObject1.Get()) effect->SetActive(true);
    direction = Aiming::NoTargetDirection(GetWorld());
    if (Object* centre = center1.Get()) centre->SetLocalScale({r, r, 1});
    co_await Seconds(duration);
    if (Object* effect = fxObject1.Get()) effect->SetActive(false);
    isEndDuration = true;
    co_await Seconds(coolTime);
  }
}

void BlizzardSlowRange::OnEnable() {
  if (isAutoDisable || isAutoParentDisable) currentTime = 0;
}

void BlizzardSlowRange::OnFrame() {
  if (!isAutoDisable && !isAutoParentDisable) return;
  // The initial value of 1 counts as run out, so nothing is hidden until OnEnable resets the time.
  if (currentTime > kAutoHideSeconds) return;
  currentTime += GetWorld().GetTime().delta;
  if (currentTime <= kAutoHideSeconds) return;
  Object* parent = Owner().Parent();
  (isAutoParentDisable && parent ? *parent : Owner()).SetActive(false);
}

void BlizzardSlowRange::OnTriggerEnter(Collider& other) {
  if (Enemy* enemy = other.Owner().Get<Enemy>(); enemy && enemy->Owner().ActiveInHierarchy()) enemy->InTornado();
}

void BlizzardSlowRange::OnTriggerExit(Collider& other) {
  // No activity check here, so an enemy hidden inside the field is let go too.
  if (Enemy* enemy = other.Owner().Get<Enemy>()) enemy->OutTornado();
}

}  // namespace ember
