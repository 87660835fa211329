#pragma once
#include <vector>

#include "battle/UpgradeData.h"

namespace ember {

/// What the team's level shows on the battle's screens: the experience bar and level text of the head-up
/// display, the card screen, and the weapon and item strips that the card and pause screens share.
class LevelUpScreens {
public:
  virtual ~LevelUpScreens() = default;
  virtual void ShowExperience(int experience, int threshold) = 0;
  virtual void ShowLevel(int level) = 0;
  /// Shows the cards and pauses the battle; the screen calls Level::Upgrade with the pressed card.
  virtual void OpenOffer(const std::vector<CardPtr>& offer) = 0;
  virtual void ShowWeaponSlot(int slot, const UpgradeData& card) = 0;
  virtual void ShowItemSlot(int slot, const UpgradeData& card) = 0;
  virtual void ShowWeaponLevel(int slot, int level) = 0;
  virtual void ShowItemLevel(int slot, int level) = 0;
};

}  // namespace ember
