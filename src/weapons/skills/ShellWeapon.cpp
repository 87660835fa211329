/*
 * Finds the carrier's movement on creation and, for skills, runs the loop of cool-down, use and
 * optional phase.
 */
#include "weapons/skills/ShellWeapon.h"

#include "battle/PlayerMove.h"
#include "enemies/EffectSound.h"

namespace ember {

void ShellWeapon::OnCreate() {
  WeaponBase::OnCreate();
  playerMove = Owner().GetInParent<PlayerMove>(true);
  firePlayer = playerMove ? &playerMove->Owner() : nullptr;
}

void SkillWeapon::OnFirstFrame() {
  WeaponBase::OnFirstFrame();
  Start(SkillProcess());
}

Routine SkillWeapon::SkillProcess() {
  while (Owner().ActiveInHierarchy()) {
    BeforeCooldown();
    co_await Seconds(GetCooldownTime());
    ShowIcon();
    Skill();
    PlayEffectSound(effectSound, volume);
    // The phase adds to the cool-down: with a cool-down of 10 s and a phase of 3 s, uses fall at
    // 10, 23 and 36 s.
    if (const float phase = PhaseSeconds(); phase > 0) co_await Seconds(phase);
  }
}

}  // namespace ember
