#pragma once
#include "weapons/WeaponBase.h"

namespace ember {

class PlayerMove;

/// The shell of a weapon whose work is no shot: the skills, and the weapons of the families that a system of
/// their own drives (fire walk, bomb monsters, mines, eagles). It only holds the stats; its firing clock runs
/// but fires nothing, and no bonus of a family scales it.
class ShellWeapon : public WeaponBase {
public:
  Ref<PlayerMove> playerMove;  // the carrier's movement, whose team position picks the stat sheet
  bool isEndDuration = true;

  void OnCreate() override;

protected:
  void Attack() override {}
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }
  bool IsBasicWeapon() const override { return false; }
  bool GetEndDuration() const override { return isEndDuration; }
  /// Takes down an icon that stands for as long as the skill's effect.
  void HideIcon() {
    if (icon) icon->SetActive(false);
  }
};

/// A skill: once per cool-down, counted from the weapon's first frame, it acts; a skill with a timed phase
/// (the time stop, the barrier) holds it for its duration before the next cool-down starts. The routine ends
/// with the weapon object and is not started again.
class SkillWeapon : public ShellWeapon {
public:
  void OnFirstFrame() override;

protected:
  /// One use. Every use shows the skill's icon first.
  virtual void Skill() = 0;
  /// Before each cool-down: a phase skill lowers what its last use raised.
  virtual void BeforeCooldown() {}
  /// The seconds a use holds the routine before the next cool-down starts; 0 for a skill without a phase.
  virtual float PhaseSeconds() const { return 0; }

private:
  Routine SkillProcess();
};

}  // namespace ember
