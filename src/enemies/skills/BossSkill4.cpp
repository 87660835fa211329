/*
 * Cuts the boss's HP to 33 % and makes that its new maximum, so 1000 HP becomes 330 of 330.
 */
#include "enemies/skills/BossSkill4.h"

#include "enemies/Enemy.h"
#include "enemies/skills/SkillRange.h"
#include "engine/util/Numbers.h"

namespace ember {

void BossSkill4::OnFirstFrame() {
  Enemy* boss = BossSkillTools::BossOf(*this);
  if (!boss) return;
  boss->stats.hp = RoundHalfEven(float(boss->stats.hp) * 0.33f);
  boss->maxHp = boss->stats.hp;
}

}  // namespace ember
