#pragma once
#include <vector>

#include "weapons/skills/ShellWeapon.h"

namespace ember {

class Enemy;

/// The skills that strike the enemies themselves, once per cool-down: the whole list is gathered before the
/// first is struck, so enemies that fall meanwhile do not disturb it. Bosses, creature bosses and obstacles
/// are passed over.
class StrikeSkill : public SkillWeapon {
public:
  /// Whether a strike passes this kind over.
  static bool Spared(const Enemy& enemy);

protected:
  void Skill() override;
  /// The enemies within the skill's range of the carrier, in the physics' order.
  std::vector<Enemy*> InReach() const;
  virtual std::vector<Enemy*> Gather() const { return InReach(); }
  virtual bool IsFieldWide() const { return false; }
  virtual void Strike(Enemy& enemy) = 0;
};

/// Halves every ordinary enemy in reach: each takes half its maximum HP.
class IntinidateWeapon : public WeaponBehaviour<IntinidateWeapon, StrikeSkill> {
public:
  /// Half of a maximum HP, rounded to the nearest whole number, halves to the even one.
  static int HalfOf(int maxHp);

protected:
  void Strike(Enemy& enemy) override;
};

/// Kills every ordinary enemy in reach outright, with its drops.
class CurseOfDeathWeapon : public WeaponBehaviour<CurseOfDeathWeapon, StrikeSkill> {
protected:
  void Strike(Enemy& enemy) override;
};

/// Kills every ordinary enemy on the field, however far.
class ArmageddonWeapon : public WeaponBehaviour<ArmageddonWeapon, StrikeSkill> {
protected:
  std::vector<Enemy*> Gather() const override;
  bool IsFieldWide() const override { return true; }
  void Strike(Enemy& enemy) override;
};

/// Stops time for its duration once per cool-down: ordinary enemies stand still while bosses go on. Switched
/// off, it lets time run again at once.
class TimeStopWeapon : public WeaponBehaviour<TimeStopWeapon, SkillWeapon> {
public:
  void OnDisable() override;

protected:
  void Skill() override;
  void BeforeCooldown() override;
  float PhaseSeconds() const override { return GetDurationTimeAttack(); }

private:
  void SetTimeStop(bool stopped);
};

}  // namespace ember
