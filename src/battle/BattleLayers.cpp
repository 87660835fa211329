#include "battle/BattleLayers.h"

#include "engine/physics/PhysicsLayers.h"
#include "weapons/WeaponLayers.h"

namespace ember {

void BattleLayers::Install(PhysicsLayers& layers) {
  layers.Name(8, "Player");
  layers.Name(9, "ItemRange");
  layers.Name(10, "PickUp");
  layers.Name(11, "Enemy");
  layers.Name(12, "EnemyChar");
  layers.Name(13, "Weapon");
  layers.Name(14, "WeaponEnemy");
  layers.Name(15, "Prop");
  player = 8;
  itemRange = 9;
  pickUp = 10;
  enemy = 11;
  enemyChar = 12;
  WeaponLayers::weapon = 13;
  WeaponLayers::weaponEnemy = 14;
  prop = 15;

  // A pick-up meets only the members and their ranges; a range meets only pick-ups.
  for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
    layers.SetCollide(pickUp, layer, layer == player || layer == itemRange);
    layers.SetCollide(itemRange, layer, layer == pickUp);
  }
  // Members stand on formation points and never shove one another; the team's weapons pass through it.
  layers.SetCollide(player, player, false);
  layers.SetCollide(WeaponLayers::weapon, player, false);
  layers.SetCollide(WeaponLayers::weapon, WeaponLayers::weapon, false);
  // The crowd shoves itself apart in silence: an enemy's contact attack looks for a member, and nothing else
  // acts on one enemy touching another.
  layers.SetSilent(enemy, enemy, true);
  // The opponent mode: the player's weapons hurt enemies and the rival's hitbox (on the enemies' layer), the
  // rival's weapons only the hitbox that the player's leader carries (on the rival's layer).
  layers.SetCollide(WeaponLayers::weapon, enemyChar, false);
  layers.SetCollide(WeaponLayers::weaponEnemy, enemy, false);
  layers.SetCollide(WeaponLayers::weaponEnemy, WeaponLayers::weapon, false);
  layers.SetCollide(WeaponLayers::weaponEnemy, WeaponLayers::weaponEnemy, false);
}

}  // namespace ember
