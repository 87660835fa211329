#pragma once
#include "content/weapons/WeaponTemplates.h"
#include "enemies/EnemyFixture.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "platform/Files.h"
#include "weapons/WeaponManager.h"

namespace ember::test {

/// The enemy fixture with the battle's camera, the game's weapons built from their data and a leader of attack 100 who
/// can be given them.
class FamilyFixture : public EnemyFixture {
protected:
  content::WeaponCatalogue* weapons = nullptr;
  WeaponManager* arsenal = nullptr;

  void SetUp() override {
    EnemyFixture::SetUp();
    holder->SheetAt(0).allAttackPower = 100;
    world.Create("Camera").Add<Camera>().halfHeight = 10;  // the battle's view, whose edges turn boomerangs
    weapons = &content::BuildWeapons(
        world, content::WeaponLevelTable::Load(platform::Files::FindAssets() / "data/weapon_levels.json"));
    arsenal = &member->Owner().Add<WeaponManager>();
    world.Tick();
  }
  /// The weapon at a level, on the leader.
  WeaponBase& Give(const char* name, int level = 1) {
    WeaponData* data = weapons->Find(name);
    if (!data) throw std::runtime_error(std::string("no weapon ") + name);
    WeaponBase* weapon = arsenal->AddWeapon(*data, data->upgrades[0].get());
    weapon->Upgrade(*data->upgrades[size_t(level - 1)]);
    return *weapon;
  }
  /// Takes a weapon off the leader again, so that the next case of a table starts with none.
  void TakeAway(WeaponBase& weapon) {
    weapon.Owner().SetActive(false);
    world.Destroy(weapon.Owner());
    Frames(2);
  }
  /// An enemy standing still at a point, out of the spawn pool. At rest its body falls asleep.
  Enemy& StillEnemy(glm::vec2 at, int hp = 100000) {
    Enemy& enemy = Spawn(hp);
    enemy.Owner().SetPosition(at);
    enemy.currentSpeed = 0;
    return enemy;
  }
  int Lost(const Enemy& enemy, int from = 100000) const { return from - enemy.stats.hp; }
};

}  // namespace ember::test
