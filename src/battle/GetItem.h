#pragma once

#include "engine/scene/World.h"

namespace ember {

class Body;
class PickUp;
class SpriteRenderer;

/// The collectable side of a pick-up: once it enters a member's pick-up range (or a magnet is collected) it
/// flies to the leading member at 10 units a second, following it, and it is collected when it touches a
/// member.
class GetItem : public Behaviour<GetItem> {
public:
  enum class ItemState { Box = 0, Coin = 1, Diamond = 2, Health = 3, Magnet = 4, None = 5 };

  static constexpr float kFlightSpeed = 10;

  bool getMagnet = false;
  Ref<PickUp> pickUp;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Body> rb;  // on the object or a parent
  ItemState ItemNameState = ItemState::None;

  void OnFirstFrame() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  /// Starts the flight.
  void OnGetItem() { getMagnet = true; }
};

}  // namespace ember
