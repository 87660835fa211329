#pragma once
#include <string>
#include <vector>

#include "enemies/SpecialWeapon.h"
#include "engine/scene/World.h"

namespace ember {

class WeaponBase;

/// The generic damage zone of a weapon effect: every physics step it deals its weapon's damage to each enemy
/// it overlaps, coloured by the kind of weapon behind it. It can chain a follow-up zone, destroy or hide
/// itself after a hit, hide itself (or its parent) half a second after it is shown, and sound when shown.
/// It never picks targets: the physics says what it overlaps.
class TriggerRange : public Behaviour<TriggerRange> {
public:
  using SpecialWeapon = ::ember::SpecialWeapon;
  static constexpr float kAutoHideSeconds = 0.5f;

  Ref<WeaponBase> weapon;
  SpecialWeapon specialWeapon = SpecialWeapon::None;
  bool isDestroy = false;
  bool isTriggerDisable = false;
  bool isAutoDisable = false;
  bool isAutoParentDisable = false;
  bool isOneSpawn = false;
  Ref<Object> spawnTriggerRange;  // the follow-up zone's template
  std::string effectSound;
  float volume = 0.5f;
  float currentTime = 1;
  int spawnCount = 0;  // follow-ups made under isOneSpawn; never reset

  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override { Hit(other); }
  void OnTriggerStay(Collider& other) override { Hit(other); }
  /// Makes the follow-up zone at this zone's position.
  void EvnetSpawnTriggerRange();

private:
  void Hit(Collider& other);
  std::vector<Ref<Object>> followUps_;
};

}  // namespace ember
