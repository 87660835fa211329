#pragma once
#include <functional>
#include <vector>

#include "battle/UpgradeData.h"
#include "engine/scene/World.h"

namespace ember {

class GameManager;
class InfoWeapon;
class LevelUpScreens;
struct WeaponData;

/// The team's shared experience and level in one battle, and the level-up choice: each time the experience
/// reaches the level's threshold the battle pauses and three cards are drawn by weight from the pool (a new weapon, the
/// next level of a weapon, a new item, the next level of an item; gold fills a short offer). Weapons go to the
/// leading member, items to every member. Once six weapons or six items came through cards, no new ones are
/// offered.
class Level : public Behaviour<Level> {
public:
  static constexpr int kExperiencePerLevel = 700;
  static constexpr int kSlotsPerKind = 6;

  int level = 1;
  int experience = 0;
  /// The experience from each level to the next, from level 1 (the battle's experience table); past its end
  /// each level needs its last step more. A battle built without one needs `level` × 700.
  std::vector<int> toNextLevel;
  std::vector<WeaponData*> BaseWeaponList;  // weapons that can be offered in this battle
  std::vector<Item*> BaseItemList;
  std::vector<CardPtr> upgrades;  // the pool
  std::vector<CardPtr> selectedupgrades;
  std::vector<CardPtr> acquiredUpgrades;
  CardPtr gold;                     // the filler card
  std::vector<CardPtr> weaponList;  // weapon cards unlocked; position i is weapon slot i of the screens
  std::vector<CardPtr> itemList;
  /// True while an offer waits for the player's choice.
  bool isOfferOpen = false;
  Ref<LevelUpScreens> screens;
  Ref<InfoWeapon> infoWeapon;  // the run's tally of weapon cards
  /// The battle controller's "the battle has ended" flag; experience is ignored after it.
  std::function<bool()> battleEnded;
  /// The tutorial's steps on each gem and each offer; the tutorial decides whether one is due.
  std::function<void()> tutorialOnGem, tutorialOnOffer;

  void OnFirstFrame() override;

  int Threshold() const;
  /// An experience gem, scaled by the leading member's experience bonus. At most one level per call.
  void AddExperience(int amount);
  void LevelUp();
  /// Draws `count` different cards by weight, or the whole pool and gold when it holds fewer.
  std::vector<CardPtr> GetUpgrades(int count);
  /// The card screen's redraw: a new offer in place of the open one.
  const std::vector<CardPtr>& RedrawOffer();
  /// Applies card `selectedUpgradeId` of the open offer and closes it.
  void Upgrade(int selectedUpgradeId);
  void PlusLevel_Dev() { AddExperience(Threshold() - experience); }

private:
  GameManager* Registry() const;
  void AddToPool(const CardPtr& card);
  /// Weapons a member carries without a card (starting and hero-level weapons) are never offered.
  bool IsKeptOutOfOffers(const UpgradeData& card) const;
  void ShowExperience();
  /// Shows the card's level in its slot, brings its next level into the pool and closes new cards of its kind
  /// once six were taken.
  void AfterCard(const UpgradeData& card, std::vector<CardPtr>& taken, const std::vector<CardPtr>* levels,
                 UpgradeType newKind, void (LevelUpScreens::*showLevel)(int, int));
};

}  // namespace ember
