#pragma once
#include <vector>

#include "weapons/skills/ShellWeapon.h"

namespace ember {

class Character;
class Enemy;
class Follow;
class IceBarrier;

/// A fifth of each standing member's maximum HP back, once per cool-down. A fallen member is not raised.
class HealWeapon : public WeaponBehaviour<HealWeapon, SkillWeapon> {
public:
  /// What a heal gives a member of this maximum HP: a fifth, rounded to the nearest, halves to the even.
  static int HealOf(int maxHp);
  /// One heal of the whole team.
  static void HealTeam();

protected:
  void Skill() override { HealTeam(); }
};

/// Despite its name it heals the living as the heal does and raises no one.
class ResurrectionWeapon : public WeaponBehaviour<ResurrectionWeapon, SkillWeapon> {
protected:
  void Skill() override { HealWeapon::HealTeam(); }
};

/// A boost for a part of each cool-down: what it adds is recorded and taken back exactly once, when its
/// duration ends, when a new boost is due while it still runs, or when the weapon is switched off.
class BoostSkill : public SkillWeapon {
public:
  bool Active() const { return active_; }
  void OnDisable() override;

protected:
  void Skill() override;
  virtual void Raise() = 0;
  virtual void Lower() = 0;

private:
  Routine Boost();
  void End();
  bool active_ = false;
};

/// Five times the attack power on every stat sheet while it lasts.
class EnrageWeapon : public WeaponBehaviour<EnrageWeapon, BoostSkill> {
public:
  std::vector<int> plusATK;  // per sheet, what the running boost added

protected:
  void Raise() override;
  void Lower() override;
};

/// Three times every member's walking speed while it lasts, fallen members' too.
class SonicWeapon : public WeaponBehaviour<SonicWeapon, BoostSkill> {
public:
  std::vector<float> plusSpeed;  // per team member, what the running boost added

protected:
  void Raise() override;
  void Lower() override;
};

/// Once, on its first frame: every standing member grows to twice its size with its life factor on its
/// maximum HP, healed to full, and the formation opens out. Never undone.
class GiantWeapon : public WeaponBehaviour<GiantWeapon, ShellWeapon> {
public:
  void OnFirstFrame() override;
  void Skill();
};

/// For its duration once per cool-down a barrier stands round its carrier: an ordinary enemy that touches the
/// carrier deals no damage and is frozen blue for 3 s; a boss deals none either and is not frozen.
class IceBarrierWeapon : public WeaponBehaviour<IceBarrierWeapon, SkillWeapon> {
public:
  Ref<IceBarrier> iceBarrier;
  bool isOn = false;

  void OnDisable() override;

protected:
  void Skill() override { isOn = true; }
  void BeforeCooldown() override { isOn = false; }
  float PhaseSeconds() const override { return GetDurationTimeAttack(); }
};

}  // namespace ember
