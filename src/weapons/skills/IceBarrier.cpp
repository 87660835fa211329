/*
 * While the weapon's barrier is on, a contact is taken and the attacker may be frozen. Each freeze
 * is a routine with an entry in frozen_, which lets OnDisable thaw the enemies whose routines will
 * not finish.
 */
#include "weapons/skills/IceBarrier.h"

#include <algorithm>
#include <utility>

#include "enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/skills/TeamSkills.h"

namespace ember {

void IceBarrier::OnFrame() {
  const bool up = iceBarrierWeapon && iceBarrierWeapon->isOn;
  if (Object* image = Image.Get(); image && image->ActiveSelf() != up) image->SetActive(up);
}

bool IceBarrier::TakeContact(Enemy& attacker) {
  if (!iceBarrierWeapon || !iceBarrierWeapon->isOn) return false;
  // A boss-like attacker isn't frozen, but its contact is still taken.
  FreezeEnemy(attacker);
  return true;
}

void IceBarrier::FreezeEnemy(Enemy& enemy) {
  if (enemy.IsBossLike()) return;
  // An enemy frozen twice is listed twice, and each routine removes one entry when its wait ends.
  frozen_.push_back(enemy);
  Start(Freeze(enemy));
}

// The Ref is passed by value because the routine outlives the call, and the enemy may be gone
// after the wait.
Routine IceBarrier::Freeze(Ref<Enemy> enemy) {
  if (!enemy) co_return;
  enemy->isCanMove = false;
  if (SpriteRenderer* sprite = enemy->enemySpriteRenderer.Get()) sprite->tint = {0, 0, 1, 1};
  co_await Seconds(kFreezeSeconds);
  auto listed = std::find(frozen_.begin(), frozen_.end(), enemy);
  if (listed != frozen_.end()) frozen_.erase(listed);
  if (enemy && enemy->Owner().ActiveInHierarchy()) Thaw(*enemy);
}

void IceBarrier::Thaw(Enemy& enemy) {
  enemy.isCanMove = true;
  if (SpriteRenderer* sprite = enemy.enemySpriteRenderer.Get()) sprite->tint = platform::Color::White();
}

void IceBarrier::OnDisable() {
  // The freezes stop with this component; what they hold is let go now, not never.
  for (const Ref<Enemy>& listed : std::exchange(frozen_, {}))
    if (Enemy* enemy = listed.Get(); enemy && enemy->Owner().ActiveInHierarchy()) Thaw(*enemy);
}

}  // namespace ember
