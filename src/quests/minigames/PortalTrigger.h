#pragma once
#include "engine/scene/World.h"

namespace ember {

class Collider;
class IngameHud;

/// The cow mode's way out: the followed member stepping in presses the pause button, whose screen leads
/// back to the lobby.
class PortalTrigger : public Behaviour<PortalTrigger> {
public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
