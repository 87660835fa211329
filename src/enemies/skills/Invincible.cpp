/*
 * Marks the boss as shielded and switches the shield's state, picture and sound together.
 */
#include "enemies/skills/Invincible.h"

#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "enemies/skills/SkillRange.h"

namespace ember {

void Invincible::OnFirstFrame() {
  if (Enemy* boss = BossSkillTools::BossOf(*this)) boss->isInvincible = true;
}

void Invincible::IsInvincible(bool isOn) {
  // Compared before the state is stored, so repeating the same state plays nothing.
  if (isOn != isInvincible) PlayEffectSound(isOn ? "heal" : "hit_3", 0.6f);
  isInvincible = isOn;
  if (Object* picture = shield.Get()) picture->SetActive(isOn);
}

}  // namespace ember
