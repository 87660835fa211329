#pragma once

#include "engine/scene/World.h"

namespace ember {

class Character;

/// What a pick-up does when it is collected, always through the leading member.
class IPickUpObject {
public:
  virtual ~IPickUpObject() = default;
  virtual void OnPickUp(Character& character) = 0;
};

/// Coins for the battle's total.
class CoinPickUp : public Behaviour<CoinPickUp>, public IPickUpObject {
public:
  int count = 1;
  void OnPickUp(Character& character) override;
};

/// An experience gem for the team's level.
class GamPickUpObject : public Behaviour<GamPickUpObject>, public IPickUpObject {
public:
  int amount = 100;
  void OnPickUp(Character& character) override;
};

/// Heals every member still standing.
class HealPickUpObject : public Behaviour<HealPickUpObject>, public IPickUpObject {
public:
  int healAmount = 200;
  void OnPickUp(Character& character) override;
};

/// Pulls every pick-up placed since the last magnet to the leading member.
class MagnetPickUpObject : public Behaviour<MagnetPickUpObject>, public IPickUpObject {
public:
  void OnPickUp(Character& character) override;
};

}  // namespace ember
