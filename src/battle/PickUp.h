#pragma once

#include <functional>
#include <string>

#include "engine/scene/World.h"

namespace ember {

/// Collects a pick-up: plays its sound, runs its effect on the leading member (whoever touched it) and
/// switches it off for reuse. A pooled pick-up switches off its pooled root; one that stands alone on the
/// field, or in a group, switches off only itself.
class PickUp : public Behaviour<PickUp> {
public:
  std::string pickUpSound;  // a sound name; empty for none
  /// Run when the pick-up enters a member's pick-up range; the flight installs itself here.
  std::function<void()> pickUpAction;
  bool isParentActive = true;

  static constexpr float kSoundVolume = 0.4f;

  void GetPickUp();
};

}  // namespace ember
