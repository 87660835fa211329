/*
 * Turns experience into levels and levels into cards. OnFirstFrame seeds the pool, AddExperience
 * calls LevelUp at the threshold, and LevelUp draws an offer through GetUpgrades and opens it on
 * the screens. Upgrade applies the chosen card, takes it out of the pool and lets AfterCard bring
 * in the next level of that weapon or item. isOfferOpen ties the two halves together: it holds
 * further levels back until a choice is made, and Upgrade refuses a choice without it.
 */
#include "battle/Level.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/LevelUpScreens.h"
#include "engine/util/Errors.h"
#include "engine/util/Numbers.h"
#include "weapons/InfoWeapon.h"
#include "weapons/WeaponManager.h"

namespace ember {
namespace {
bool Holds(const std::vector<CardPtr>& cards, const CardPtr& card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

/// The card that follows `card` among its weapon's or item's levels, or nullptr after the last.
CardPtr NextLevel(const std::vector<CardPtr>& levels, const UpgradeData& card) {
  auto at = std::find_if(levels.begin(), levels.end(), [&](const CardPtr& entry) { return entry.get() == &card; });
  if (at == levels.end() || at + 1 == levels.end()) return nullptr;
  return *(at + 1);
}
}  // namespace

GameManager* Level::Registry() const {
  if (GameManager* own = Get<GameManager>()) return own;
  return GameManager::instance.Get();
}

void Level::OnFirstFrame() {
  upgrades.clear();
  // Only the first card of each list goes in. Later ones arrive one at a time through AfterCard,
  // so a third level is not offered before the second was taken.
  for (WeaponData* weapon : BaseWeaponList)
    if (weapon && !weapon->upgrades.empty()) AddToPool(weapon->upgrades.front());
  for (Item* item : BaseItemList)
    if (item && !item->upgrades.empty()) AddToPool(item->upgrades.front());
  ShowExperience();
  if (screens) screens->ShowLevel(level);
}

void Level::AddToPool(const CardPtr& card) {
  if (card && !Holds(upgrades, card)) upgrades.push_back(card);
}

// Expects a level of 1 or more, since the table is indexed with level - 1. With a table of 100,
// 250, 450, level 3 needs 450 and level 5 needs 450 + 2 × 200 = 850. A table of one entry has a
// step of 0.
int Level::Threshold() const {
  const int listed = int(toNextLevel.size());
  if (listed == 0) return level * kExperiencePerLevel;
  if (level <= listed) return toNextLevel[size_t(level - 1)];
  const int step = listed > 1 ? toNextLevel[size_t(listed - 1)] - toNextLevel[size_t(listed - 2)] : 0;
  return toNextLevel.back() + (level - listed) * step;
}

void Level::ShowExperience() {
  if (screens) screens->ShowExperience(experience, Threshold());
}

void Level::AddExperience(int amount) {
  if (battleEnded && battleEnded()) return;
  float bonus = 1;
  if (GameManager* battle = Registry())
    if (HolderDPS* holder = battle->Holder())
      if (DPS* sheet = holder->CurrentPlayerDps()) bonus = sheet->DPS_AddExperience();
  experience += Truncate(float(amount) * bonus);
  // While cards are on screen, a further level waits for the next gem: a second offer would lose the first.
  if (!isOfferOpen && experience >= Threshold()) LevelUp();
  ShowExperience();
  if (tutorialOnGem) tutorialOnGem();
}

void Level::LevelUp() {
  selectedupgrades = GetUpgrades(3);
  isOfferOpen = true;
  if (screens) screens->OpenOffer(selectedupgrades);
  if (tutorialOnOffer) tutorialOnOffer();
  // Threshold() reads `level`, so the cost must come off before the level rises. Without a table,
  // 1500 experience at level 2 pays 2 × 700 and leaves 100 at level 3.
  experience -= Threshold();
  level += 1;
  if (screens) screens->ShowLevel(level);
}

bool Level::IsKeptOutOfOffers(const UpgradeData& card) const {
  if (!card.weaponData) return false;
  // A weapon unlocked by a card is also found on the member that carries it, so this test comes
  // first; without it the weapon's upgrade cards would be dropped from the pool.
  const bool unlockedByCard = std::any_of(weaponList.begin(), weaponList.end(), [&](const CardPtr& taken) {
    return taken && taken->weaponData == card.weaponData;
  });
  if (unlockedByCard) return false;
  GameManager* battle = Registry();
  if (!battle) return false;
  for (const Ref<Object>& member : battle->teamMembers) {
    Object* object = member.Get();
    const WeaponManager* manager = object ? object->Get<WeaponManager>() : nullptr;
    if (manager && manager->FindWeapon(*card.weaponData)) return true;
  }
  return false;
}

// Cards kept out here leave the pool itself, not just this offer. The weights are written into the
// shared cards and hold for this draw only.
std::vector<CardPtr> Level::GetUpgrades(int count) {
  // Members get their starting and hero-level weapons on their first frames, after the pool was built.
  std::erase_if(upgrades, [&](const CardPtr& card) { return !card || IsKeptOutOfOffers(*card); });
  std::vector<CardPtr> offerable;
  for (const CardPtr& card : upgrades)
    if (!Holds(offerable, card)) offerable.push_back(card);

  std::vector<CardPtr> offer;
  if (int(offerable.size()) < count) {
    for (int i = 0; i < count; ++i) {
      const CardPtr& card = i < int(offerable.size()) ? offerable[size_t(i)] : gold;
      if (card) offer.push_back(card);
    }
    return offer;
  }
  // New weapons and items weigh 1, the next level of something held weighs 2.
  int total = 0;
  for (const CardPtr& card : offerable) {
    const bool isNew = card->upgradeType == UpgradeType::WeaponUnlock || card->upgradeType == UpgradeType::ItemGet;
    card->perValue = isNew ? 1 : 2;
    card->findValue = total;
    total += card->perValue;
  }
  Random& random = GetWorld().GetRandom();
  while (int(offer.size()) < count) {
    const int roll = random.Range(0, total);
    // Each card owns the rolls from its findValue up to the next card's, so a search from the back
    // meets the owner first. Weights 1, 2, 1 give starts 0, 1, 3 and a total of 4: a roll of 2
    // passes over the third card and takes the second.
    auto owner = std::find_if(offerable.rbegin(), offerable.rend(),
                              [&](const CardPtr& card) { return card->findValue <= roll; });
    // A card already drawn is rolled again. The loop can end because at least `count` different
    // cards are offerable and each weighs more than zero.
    if (!Holds(offer, *owner)) offer.push_back(*owner);
  }
  return offer;
}

const std::vector<CardPtr>& Level::RedrawOffer() {
  selectedupgrades = GetUpgrades(3);
  return selectedupgrades;
}

void Level::Upgrade(int selectedUpgradeId) {
  if (!isOfferOpen || selectedUpgradeId < 0 || selectedUpgradeId >= int(selectedupgrades.size())) {
    Errors::Report("selectedUpgradeId 없음 : " + Owner().Name());
    return;
  }
  isOfferOpen = false;
  const CardPtr card = selectedupgrades[size_t(selectedUpgradeId)];
  GameManager* battle = Registry();
  Object* centre = battle ? battle->currentCenterCharacter.Get() : nullptr;
  WeaponManager* weapons = centre ? centre->Get<WeaponManager>() : nullptr;

  switch (card->upgradeType) {
    case UpgradeType::WeaponUpgrade:
      if (weapons) weapons->UpgradeWeapon(*card);
      if (infoWeapon) infoWeapon->AcquireCurrentWeapon(card);
      break;
    case UpgradeType::ItemUpgrade:
      if (battle) battle->AllMemberCharmApplyUpgradeItem(*card);
      break;
    case UpgradeType::WeaponUnlock:
      if (weapons && card->weaponData) weapons->AddWeapon(*card->weaponData, card.get());
      if (infoWeapon) infoWeapon->AcquireCurrentWeapon(card);
      // The card enters the list before AfterCard runs, which searches that list for the slot to
      // show.
      weaponList.push_back(card);
      if (screens) screens->ShowWeaponSlot(int(weaponList.size()) - 1, *card);
      break;
    case UpgradeType::ItemGet:
      if (battle) battle->AllMemberCharmApplyEquipItem(*card);
      itemList.push_back(card);
      if (screens) screens->ShowItemSlot(int(itemList.size()) - 1, *card);
      break;
    case UpgradeType::Gold: return;  // gives nothing and stays in the pool
  }
  acquiredUpgrades.push_back(card);
  std::erase(upgrades, card);
  if (card->isWeapon) {
    AfterCard(*card, weaponList, card->weaponData ? &card->weaponData->upgrades : nullptr, UpgradeType::WeaponUnlock,
              &LevelUpScreens::ShowWeaponLevel);
  } else {
    AfterCard(*card, itemList, card->item ? &card->item->upgrades : nullptr, UpgradeType::ItemGet,
              &LevelUpScreens::ShowItemLevel);
  }
}

void Level::AfterCard(const UpgradeData& card, std::vector<CardPtr>& taken, const std::vector<CardPtr>* levels,
                      UpgradeType newKind, void (LevelUpScreens::*showLevel)(int, int)) {
  // The list holds the card that first brought the weapon or item, so a later level is matched by
  // what it belongs to and not by its own pointer.
  for (size_t i = 0; i < taken.size(); ++i) {
    if (taken[i] && taken[i]->weaponData == card.weaponData && taken[i]->item == card.item) {
      if (screens) (screens.Get()->*showLevel)(int(i), card.upgradeLevel);
      break;
    }
  }
  if (levels) AddToPool(NextLevel(*levels, card));
  // Only cards of the new kind leave the pool; upgrades for what is already held stay on offer.
  if (int(taken.size()) == kSlotsPerKind) {
    std::erase_if(upgrades, [&](const CardPtr& c) { return c->upgradeType == newKind; });
    taken.push_back(std::make_shared<UpgradeData>());  // a blank, so that the cap is taken once
  }
}

}  // namespace ember
