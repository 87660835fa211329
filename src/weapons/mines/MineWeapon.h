#pragma once
#include "weapons/projectile/ProjectileSystem.h"
#include "weapons/skills/ShellWeapon.h"

namespace ember {

class RocketBoom;

/// The mines' stats; its system lays them.
class MineWeapon : public WeaponBehaviour<MineWeapon, ShellWeapon> {};

/// Lays one mine at the carrier's feet per cool-down. Mines lie armed for the rest of the battle until an enemy
/// steps on one; only exploded ones are laid again.
class MineSystem : public ProjectileSystem {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MineSystem>(*this); }

protected:
  float Cycle() override;
};

/// One mine: armed, it explodes under the first enemy that steps on it with the weapon's damage on every enemy
/// within half the range at that moment, and hides once its explosion has played.
class Mine : public Behaviour<Mine> {
public:
  Ref<WeaponBase> weapon;
  Ref<Object> mineObj;   // the visible mine
  Ref<Object> boomSize;  // scaled to the blast when the mine is armed
  Ref<RocketBoom> boom;
  Ref<Object> boomEffect;
  bool isEnd = true;

  void MineSetting();
  void Boom();
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
