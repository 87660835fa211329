#pragma once
#include <string>
#include <utility>

#include "engine/scene/World.h"
#include "weapons/WeaponData.h"

namespace ember {

class DPS;
class FieldMember;
class GameManager;
class HolderDPS;
struct UpgradeData;

/// The base of every weapon and skill a member carries into battle. It owns the weapon's copy of its level
/// stats, runs the firing clock that calls `Attack` once per cool-down, and turns those stats and the firing
/// member's stat sheet into what every weapon family reads: cool-down, range, damage, duration and so on.
/// The getters read the sheet afresh at each call, so a level-up or a passive shows at the next shot.
class WeaponBase : public Component {
public:
  Ref<FieldMember> character;  // the carrier, the nearest member among the weapon's ancestors
  WeaponData* weaponData = nullptr;
  WeaponStats weaponStats;  // this weapon's own copy; never the template's
  float timer = 0;          // time left until the next shot
  Ref<FieldMember> wielder;
  /// The member object whose team position selects the stat sheet; position 0 when it is unset or unknown.
  Ref<Object> firePlayer;
  std::string effectSound;
  float volume = 1;
  Ref<GameManager> gm;
  Ref<HolderDPS> holderDPS;
  Ref<Object> icon;  // the skill icon, hidden until the skill acts
  bool isSuccession = false;
  float coolTimeCurrentTimer = 0;  // the charge of the charge-driven weapons

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  /// Takes the weapon and a private copy of its level-1 stats.
  virtual void SetData(WeaponData& data);
  /// Fires on the next frame whatever the gate says, then the full cool-down runs again.
  virtual void SuccessionWeapon();
  void Upgrade(const UpgradeData& upgradeData);
  void ShowIcon();

  float GetCooldownTime() const;
  float GetRange() const;
  /// One roll: the damage and whether it was a critical hit. Callers that need a whole number truncate it.
  std::pair<float, bool> GetDamage() const;
  float GetDurationTimeAttack() const;
  float GetProjectileSpeed() const;
  int GetProjectileCount() const;
  float GetMonsterDebufSpeed() const { return weaponStats.debuffEnemySpeed + DebufSpeedBonus(); }
  float GetLifeBuff() const { return 1 + weaponStats.lifePercent; }
  /// The stat sheet of the firing member's team position.
  DPS& FiringSheet() const;

protected:
  /// The shot. Skills that drive themselves leave it empty.
  virtual void Attack() = 0;
  virtual float RangeBonus() const = 0;
  virtual float DamageBonus() const = 0;
  /// Only basic weapons take the basic attack cool-down factor; every other weapon the skill factor.
  virtual bool IsBasicWeapon() const = 0;
  /// The clock's gate: weapons with a long-running effect hold the timer while it runs.
  virtual bool GetEndDuration() const { return true; }
  virtual float SpecialDamage() const { return 1; }
  virtual float ProjectileCountBonus() const { return 1; }
  virtual float DebufSpeedBonus() const { return 0; }
  /// One frame of the firing clock. Weapons with their own driver replace it, an empty one stops the clock.
  virtual void FiringClockStep(float deltaTime);

private:
  static constexpr const char* kClock = "FiringClock";
  Routine FiringClock(bool waitFirst);
  bool clockRunning_ = false;
};

/// The base of a concrete weapon class: supplies the copy that the engine makes of it. A family with a shell of
/// its own names that shell as the base.
template <class T, class Base = WeaponBase>
class WeaponBehaviour : public Base {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace ember
