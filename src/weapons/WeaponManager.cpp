/*
 * Creates weapons from shared templates and later finds them again by template. AddWeapon
 * instantiates the object, fills it with data, records it in `weapons` and only then switches it
 * on. UpgradeWeapon goes through FindWeapon, so it reaches only weapons in that list.
 */
#include "weapons/WeaponManager.h"

#include "battle/FieldMember.h"
#include "battle/UpgradeData.h"
#include "engine/util/Errors.h"

namespace ember {

void WeaponManager::OnCreate() { character = Get<FieldMember>(); }

void WeaponManager::OnFirstFrame() {
  if (startingWeapon) AddWeapon(*startingWeapon);
}

WeaponBase* WeaponManager::AddWeapon(WeaponData& weaponData, const UpgradeData* upgradeData) {
  Object* prefab = weaponData.weaponBasePrefab.Get();
  if (!prefab) {
    Errors::Report("weapon " + weaponData.Name + " has no template");
    return nullptr;
  }
  Object* container = weaponObjectsContainer ? weaponObjectsContainer.Get() : &Owner();
  Object& made = GetWorld().Instantiate(*prefab, container);
  // This marks the shared template only; SetData below still copies the template's base stats into
  // the weapon.
  if (upgradeData) weaponData.currentLevel = upgradeData->upgradeLevel;
  WeaponBase* weapon = made.Get<WeaponBase>();
  if (!weapon) {
    Errors::Report("weapon template " + prefab->Name() + " carries no weapon");
    return nullptr;
  }
  weapon->SetData(weaponData);
  weapons.push_back(weapon);
  weapon->wielder = character;
  // Templates wait switched off; the weapon starts its clock only once it has its data.
  made.SetActive(true);
  return weapon;
}

WeaponBase* WeaponManager::FindWeapon(const WeaponData& weaponData) const {
  // Templates are compared by address, not by name; empty references are skipped, and the earliest
  // match wins.
  for (const Ref<WeaponBase>& weapon : weapons)
    if (weapon && weapon->weaponData == &weaponData) return weapon.Get();
  return nullptr;
}

void WeaponManager::UpgradeWeapon(const UpgradeData& upgradeData) {
  if (!upgradeData.weaponData) return;
  if (WeaponBase* weapon = FindWeapon(*upgradeData.weaponData)) weapon->Upgrade(upgradeData);
}

}  // namespace ember
