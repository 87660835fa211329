/*
 * Runs one firing of an area effect as a coroutine that the firing clock starts through Attack.
 * The family's Manner settles sound, sheet, animation and when `isEndDuration` rises again. That
 * flag is the clock's gate: while it is false, the cool-down stands still unless the weapon was
 * just handed over.
 */
#include "weapons/area/AreaPassWeapon.h"

#include "battle/GameManager.h"
#include "enemies/EffectSound.h"
#include "engine/animation/Animator.h"
#include "weapons/Aiming.h"

namespace ember {

void AreaPassWeapon::OnFirstFrame() {
  WeaponBase::OnFirstFrame();
  if (Object* centre = center1.Get()) previousVector2 = glm::vec2(centre->LocalScale());
  currentVector2 = {0, 0};
}

void AreaPassWeapon::UpadeteRange() {
  const float r = GetRange();
  if (Object* centre = center1.Get()) centre->SetLocalScale({r, r, 1});
}

Routine AreaPassWeapon::AttackProcess() {
  const Manner manner = Style();
  if (manner.sound) PlayEffectSound(effectSound, volume);
  // The leader is taken before the passes because range and duration are read from the firing
  // member's sheet.
  if (manner.fromLeader)
    if (GameManager* battle = GameManager::instance.Get(); battle && battle->currentCenterCharacter)
      TakeFirePlayer(battle->currentCenterCharacter.Get());
  isEndDuration = false;
  Object* effect = fxObject1.Get();
  if (effect) effect->SetActive(true);
  if (manner.animate && effect)
    if (auto* animator = effect->Get<Animator>(); animator && !animator->defaultState.empty())
      animator->Play(animator->defaultState);
  for (int pass = 0; pass < weaponStats.numberOfAttacks; ++pass) {
    direction = Aiming::NoTargetDirection(GetWorld());
    OnPassStart();
    UpadeteRange();
    co_await Seconds(GetDurationTimeAttack());
    if (Object* shown = fxObject1.Get()) shown->SetActive(false);
    OnPassEnd();
    // With three passes of 2 seconds, the cool-down resumes after 2 seconds here, but after 6 when
    // the flag is unset.
    if (manner.freeAfterFirst) isEndDuration = true;
  }
  if (!manner.freeAfterFirst) isEndDuration = true;
}

}  // namespace ember
