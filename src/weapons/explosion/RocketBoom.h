#pragma once
#include "engine/scene/World.h"

namespace ember {

class WeaponBase;

/// The damage of an explosion: at the moment it is called, every enemy within half the weapon's range takes
/// the weapon's damage in red. Rockets, bomb monsters and mines explode through it.
class RocketBoom : public Behaviour<RocketBoom> {
public:
  Ref<WeaponBase> weapon;

  void Boom();
};

}  // namespace ember
