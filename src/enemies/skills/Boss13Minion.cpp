/*
 * Passes the call on to the boss's skill, if that still exists.
 */
#include "enemies/skills/Boss13Minion.h"

#include "enemies/skills/BossSkill13.h"

namespace ember {

void Boss13Minion::OffInvincible() {
  if (BossSkill13* skill = bossSkill.Get()) skill->OffInvincible();
}

}  // namespace ember
