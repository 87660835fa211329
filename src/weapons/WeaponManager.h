#pragma once
#include <vector>

#include "engine/scene/World.h"
#include "weapons/WeaponBase.h"

namespace ember {

class FieldMember;
struct UpgradeData;

/// Gives weapons to one team member (or the opponent-mode rival): makes weapon objects from their templates
/// under the member's weapon container and raises their level. Level-up cards, hero-level perks, the rival's
/// gifts and the intro run all go through here.
class WeaponManager : public Behaviour<WeaponManager> {
public:
  Ref<Object> weaponObjectsContainer;
  /// The weapon the member carries from the start of the battle; may be absent.
  WeaponData* startingWeapon = nullptr;
  std::vector<Ref<WeaponBase>> weapons;  // in order of creation, plus weapons handed over by a fallen leader
  Ref<FieldMember> character;

  void OnCreate() override;
  void OnFirstFrame() override;

  /// A new weapon at level 1. With a card, the shared template records the card's level; a caller that wants
  /// that level's stats follows with UpgradeWeapon. Returns the new weapon, or nullptr for a template-less one.
  WeaponBase* AddWeapon(WeaponData& weaponData, const UpgradeData* upgradeData = nullptr);
  /// The member's first weapon made from the card's weapon takes the card's stats; nothing if it holds none.
  void UpgradeWeapon(const UpgradeData& upgradeData);
  /// The member's first weapon made from this template, or nullptr.
  WeaponBase* FindWeapon(const WeaponData& weaponData) const;
};

}  // namespace ember
