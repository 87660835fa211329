#pragma once

namespace ember {
class LevelMainGame;
class Object;
class World;
}  // namespace ember

namespace ember::content {

class WeaponCatalogue;

/// The opponent mode's rival: a hero of its own with a hitbox on the enemies' layer, steered by its distance
/// from the player, the hitbox template that the player's leader gets, and the dealer of the shared weapons.
void BuildOpponent(World& world, LevelMainGame& controller, Object& templates, WeaponCatalogue& weapons,
                   Object& deathPuff);

}  // namespace ember::content
