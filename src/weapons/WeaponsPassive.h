#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Shows or hides the leading member's whole weapon container: hidden when the battle is lost, so that every
/// clock stops where it stands.
class WeaponsPassive : public Behaviour<WeaponsPassive> {
public:
  Ref<Object> weaponParent;  // the formation points it at each new leader's container

  void Enable_WeaponsPassive(bool isOn) {
    if (weaponParent) weaponParent->SetActive(isOn);
  }
};

}  // namespace ember
