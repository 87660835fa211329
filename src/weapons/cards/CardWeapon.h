#pragma once
#include <string>
#include <vector>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class Body;
class CardSystem;
class SpriteRenderer;

/// The card fan: every cool-down ten fans of playing cards thrown opposite the aim, wherever the enemies
/// are. Each card is spent on the first enemy it hits.
class CardWeapon : public WeaponBehaviour<CardWeapon, SystemWeapon> {
public:
  Ref<CardSystem> cardSystem;

protected:
  float RangeBonus() const override { return 0; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
};

/// Throws the fans of the card weapon.
class CardSystem : public ProjectileSystem {
public:
  static constexpr float kFanGap = 0.1f;
  static constexpr float kSpreadDegrees = 15;
  int count = 0;
  float coolTime = 0, duration = 0, speed = 10;
  int shootCount = 10;
  std::vector<std::string> sprites;  // the faces a thrown card may show

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CardSystem>(*this); }
  /// One fan of `count` cards, 15 degrees apart around the aim.
  void ShootCard();
  /// The angle of card k of n to the aim, in degrees.
  static float FanAngle(int k, int n) { return kSpreadDegrees * float(k) - kSpreadDegrees * 0.5f * float(n - 1); }

protected:
  float Cycle() override;
};

/// One pooled card. A hit hides it at once, but it goes back to the pool only when its time is up.
class CardAttack : public Behaviour<CardAttack> {
public:
  Ref<Body> rb;  // set by the template, so even a card made for this fan flies at once
  Ref<WeaponBase> weapon;
  Ref<SpriteRenderer> sprite;
  float duration = 1;
  bool isEnd = true;

  void Shoot();
  void End();
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
