#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class ChainLightningSystem;
class LineRenderer;

/// The chain lightning: every cool-down one bolt leaves the carrier and leaps from enemy to enemy, each hop to
/// the nearest one not yet struck within the weapon's range, up to its number of attacks.
class ChainLightningWeapon : public WeaponBehaviour<ChainLightningWeapon, SystemWeapon> {
public:
  Ref<ChainLightningSystem> chainLightningSystem;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
};

/// Sends the bolts; they overlap when a chain lasts longer than the cool-down.
class ChainLightningSystem : public ProjectileSystem {
public:
  float coolTime = 0.5f;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<ChainLightningSystem>(*this); }

protected:
  float Cycle() override;
};

/// One pooled bolt: its chain of hops, 0.1 s apart, with one damage roll for the whole chain.
class ChainLightning : public Behaviour<ChainLightning> {
public:
  static constexpr float kHop = 0.1f;
  Ref<WeaponBase> weaponBase;
  Ref<ChainLightningSystem> chainLightningSystem;
  Ref<LineRenderer> lightning;
  glm::vec2 prevPos{0, 0};
  std::vector<Ref<Enemy>> damagedEnemyList;
  float damage = 0;
  float range = 0;
  int maxChainCount = 5;

  void ShootLightning();
  /// The nearest enemy within range of the bolt that this chain has not struck, or nullptr.
  Enemy* GetMostClose();

private:
  Routine Shoot();
  void Hop(glm::vec2 to);
};

}  // namespace ember
