/*
 * Checks the level-up loop of a battle: experience reaches a threshold, the level rises, an offer
 * of cards opens, and the card taken is applied and changes the pool for the next offer. Level
 * reports to its screens through the LevelUpScreens interface, and NotedScreens keeps those calls
 * for the tests to compare. A test fills the base lists first and then calls Start, since the pool
 * is built from them at that point; afterwards it changes the pool itself. The shared random
 * generator is seeded in SetUp, so the draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../weapons/WeaponFixture.h"
#include "battle/Level.h"
#include "battle/LevelUpScreens.h"
#include "weapons/InfoWeapon.h"

namespace ember {
namespace {

/// The screens as the level sees them: what they were last told to show.
class NotedScreens : public Behaviour<NotedScreens>, public LevelUpScreens {
public:
  int offersOpened = 0;
  std::vector<CardPtr> lastOffer;
  int experience = 0, threshold = 0, level = 0;
  // The last text shown in each slot: the card's name when the slot is filled, and for a weapon
  // later the number of its level.
  std::vector<std::string> weaponSlots, itemSlots;

  void ShowExperience(int exp, int max) override { experience = exp, threshold = max; }
  void ShowLevel(int shown) override { level = shown; }
  void OpenOffer(const std::vector<CardPtr>& offer) override {
    ++offersOpened;
    lastOffer = offer;
  }
  void ShowWeaponSlot(int slot, const UpgradeData& card) override { Note(weaponSlots, slot, card.Name); }
  void ShowItemSlot(int slot, const UpgradeData& card) override { Note(itemSlots, slot, card.Name); }
  void ShowWeaponLevel(int slot, int shown) override { Note(weaponSlots, slot, std::to_string(shown)); }
  // Item levels aren't noted, so itemSlots keeps the name of the first card through all upgrades.
  void ShowItemLevel(int, int) override {}

private:
  static void Note(std::vector<std::string>& slots, int slot, std::string text) {
    // Grows just far enough for the slot. Slots passed over stay as empty strings, so a card shown
    // in the wrong slot spoils the comparison.
    if (slots.size() <= size_t(slot)) slots.resize(size_t(slot) + 1);
    slots[size_t(slot)] = std::move(text);
  }
};

/// A battle with a level, its screens, and weapons and items of eight cards each.
class LevelUp : public test::WeaponFixture {
protected:
  Level* level = nullptr;
  NotedScreens* screens = nullptr;
  // Held by pointer so that each kind keeps its address while the list grows: the cards and the
  // level's base lists point to it.
  std::vector<std::unique_ptr<WeaponData>> weapons;
  std::vector<std::unique_ptr<Item>> items;

  void SetUp() override {
    WeaponFixture::SetUp();
    Random::Shared().Seed(11);
    level = &battle->Owner().Add<Level>();
    screens = &battle->Owner().Add<NotedScreens>();
    level->screens = screens;
    // One gold card serves for every empty place of an offer, so tests can recognise it by its
    // pointer.
    level->gold = std::make_shared<UpgradeData>();
    level->gold->upgradeType = UpgradeType::Gold;
    level->gold->Name = "gold";
  }

  WeaponData& AddWeaponKind(const std::string& name) {
    auto made = std::make_unique<WeaponData>(weapon);
    made->Name = name;
    // Drops whatever cards came with the copy, so that upgrades[n] is the card of level n + 1.
    made->upgrades.clear();
    for (int lv = 1; lv <= 8; ++lv) {
      auto card = std::make_shared<UpgradeData>();
      // Only the first card unlocks the weapon; the other seven upgrade it. Names join kind and
      // level, so kind w0 at level 2 is "w02".
      card->upgradeType = lv == 1 ? UpgradeType::WeaponUnlock : UpgradeType::WeaponUpgrade;
      card->Name = name + std::to_string(lv);
      card->itemName = name;
      card->upgradeLevel = lv;
      card->isWeapon = true;
      card->weaponData = made.get();
      card->weaponUpgradeStats = weapon.stats;
      made->upgrades.push_back(card);
    }
    weapons.push_back(std::move(made));
    return *weapons.back();
  }
  Item& AddItemKind(const std::string& name) {
    auto made = std::make_unique<Item>();
    made->Name = name;
    made->charm = {"", int(Passive::MoveSpeedPer), 0.1f};
    for (int lv = 1; lv <= 8; ++lv) {
      auto card = std::make_shared<UpgradeData>();
      card->upgradeType = lv == 1 ? UpgradeType::ItemGet : UpgradeType::ItemUpgrade;
      card->Name = name + std::to_string(lv);
      card->itemName = name;
      card->upgradeLevel = lv;
      card->item = made.get();
      // The total of the level and not the step: the card of level 3 carries 0.3.
      card->charm = {"", int(Passive::MoveSpeedPer), 0.1f * float(lv)};
      made->upgrades.push_back(card);
    }
    items.push_back(std::move(made));
    return *items.back();
  }
  void Start() { Run(1); }
  int OfferIndexOf(const std::string& name) const {
    for (size_t i = 0; i < level->selectedupgrades.size(); ++i)
      if (level->selectedupgrades[i]->Name == name) return int(i);
    return -1;
  }
  /// Opens an offer and takes the named card, redrawing until it comes up.
  void Take(const std::string& name) {
    // Adds just the experience that is missing, so the level rises by one and no rest is left to
    // open another offer.
    level->AddExperience(level->Threshold() - level->experience);
    // An offer shows only some of the pool, so the wanted card may take several draws. The limit
    // ends the loop if the card isn't in the pool at all.
    for (int tries = 0; OfferIndexOf(name) < 0 && tries < 500; ++tries) level->RedrawOffer();
    // Keeps -1 from being passed on as a choice. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_GE(OfferIndexOf(name), 0) << name << " never offered";
    level->Upgrade(OfferIndexOf(name));
  }
  std::vector<std::string> PoolNames() const {
    std::vector<std::string> names;
    for (const CardPtr& card : level->upgrades) names.push_back(card->Name);
    return names;
  }
};

TEST_F(LevelUp, EachThresholdOpensOneOfferAndAGemRaisesAtMostOneLevel) {
  AddWeaponKind("cross");
  level->BaseWeaponList = {weapons[0].get()};
  Start();
  level->AddExperience(699);
  EXPECT_EQ(screens->offersOpened, 0);
  // 699 + 1801 is 2500, and paying the 700 of level 1 leaves 1800. That is already more than the
  // 1400 of level 2, yet the same call must not raise a second level.
  level->AddExperience(1801);  // 2500 at level 1
  EXPECT_EQ(screens->offersOpened, 1);
  EXPECT_EQ(level->level, 2);
  EXPECT_EQ(level->experience, 1800);
  EXPECT_EQ(screens->threshold, 1400);
  level->Upgrade(0);
  level->AddExperience(1);  // the rest waited for the next gem
  EXPECT_EQ(screens->offersOpened, 2);
  EXPECT_EQ(level->level, 3);
  // 1800 + 1 - 1400.
  EXPECT_EQ(level->experience, 401);
}

TEST_F(LevelUp, ThresholdsFollowTheExperienceTableAndGoOnByItsLastStep) {
  AddWeaponKind("cross");
  level->BaseWeaponList = {weapons[0].get()};
  level->toNextLevel = {500, 2000, 2600};
  Start();
  // The last step of the table is 2600 - 2000 = 600, added once for each level beyond it: level 4
  // needs 2600 + 600, and level 6 needs 2600 + 3 x 600 = 4400.
  const std::pair<int, int> cases[] = {{1, 500}, {2, 2000}, {3, 2600}, {4, 3200}, {6, 4400}};
  for (const auto& [at, threshold] : cases) {
    level->level = at;
    EXPECT_EQ(level->Threshold(), threshold) << "level " << at;
  }
  // The loop left the level at 6; the steps below need the threshold of 500 again.
  level->level = 1;
  level->AddExperience(499);
  EXPECT_EQ(screens->offersOpened, 0);
  level->AddExperience(1);
  EXPECT_EQ(screens->offersOpened, 1);
  EXPECT_EQ(screens->threshold, 2000);
}

TEST_F(LevelUp, WhileAnOfferIsOpenFurtherExperienceOnlyAdds) {
  for (const char* name : {"a", "b", "c", "d"}) AddWeaponKind(name);
  for (auto& made : weapons) level->BaseWeaponList.push_back(made.get());
  Start();
  level->AddExperience(700);
  // A copy, so that a redraw of the open offer would show up as a difference.
  const std::vector<CardPtr> open = level->selectedupgrades;
  level->AddExperience(1400);  // a second level in the same moment
  EXPECT_EQ(screens->offersOpened, 1);
  EXPECT_EQ(level->selectedupgrades, open);
  EXPECT_EQ(level->level, 2);
  // The first 700 were spent on level 2. The 1400 are kept whole although they meet its threshold.
  EXPECT_EQ(level->experience, 1400);
  level->Upgrade(2);
  EXPECT_EQ(level->acquiredUpgrades.back(), open[2]);  // the card the player saw is the card applied
  level->Upgrade(0);                                   // the offer is closed: nothing more
  EXPECT_EQ(level->acquiredUpgrades.size(), 1u);
  EXPECT_EQ(Errors::Count(), 1);
  // The refused second choice is reported as an error. It is expected here, so the count is
  // cleared before the test goes on.
  Errors::Reset();
  // Adds nothing, but the call checks the threshold again, and the 1400 saved up open the second
  // offer.
  level->AddExperience(0);
  EXPECT_EQ(screens->offersOpened, 2);
}

TEST_F(LevelUp, TheLeadersExperienceBonusScalesEveryGemAndAnEndedBattleTakesNone) {
  Start();
  Sheet(0).ApplyPassive(std::make_shared<PassiveTool>(
      PassiveTool{"", 11, Passive::InGameExperiencePer, 0.5f, 0, -999, UseAppleyPassive::UseRune}));
  level->AddExperience(3);
  // 3 x 1.5 is 4.5, cut down to a whole number.
  EXPECT_EQ(level->experience, 4);
  bool ended = true;
  level->battleEnded = [&] { return ended; };
  level->AddExperience(3);
  EXPECT_EQ(level->experience, 4);
}

TEST_F(LevelUp, AShortPoolIsOfferedInOrderAndFilledWithGold) {
  AddWeaponKind("a");
  AddItemKind("ring");
  level->BaseWeaponList = {weapons[0].get()};
  level->BaseItemList = {items[0].get()};
  Start();
  const std::vector<CardPtr> offer = level->GetUpgrades(3);
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(offer[0]->Name, "a1");
  EXPECT_EQ(offer[1]->Name, "ring1");
  EXPECT_EQ(offer[2], level->gold);

  level->upgrades.push_back(weapons[0]->upgrades[1]);  // [new a, a level 2, new ring]
  std::swap(level->upgrades[1], level->upgrades[2]);
  // Called for what it writes on the cards. An unlock card weighs 1 and an upgrade 2, and
  // findValue is the sum of the weights before a card: 0, then 1, then 1 + 2 = 3.
  level->GetUpgrades(3);
  EXPECT_EQ(level->upgrades[0]->findValue, 0);
  EXPECT_EQ(level->upgrades[1]->findValue, 1);
  EXPECT_EQ(level->upgrades[1]->perValue, 2);
  EXPECT_EQ(level->upgrades[2]->findValue, 3);
}

TEST_F(LevelUp, DrawsAreDistinctAndFavourUpgrades) {
  for (const char* name : {"a", "b", "c", "d", "e"}) AddWeaponKind(name);
  level->BaseWeaponList = {weapons[0].get(), weapons[1].get(), weapons[0].get()};  // listed twice: in once
  Start();
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"a1", "b1"}));
  for (int i = 2; i < 5; ++i) level->upgrades.push_back(weapons[size_t(i)]->upgrades[1]);  // weight 2 each
  int upgradesDrawn = 0;
  for (int draw = 0; draw < 400; ++draw) {
    const std::vector<CardPtr> offer = level->GetUpgrades(3);
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_TRUE(offer[0] != offer[1] && offer[1] != offer[2] && offer[0] != offer[2]);
    for (const CardPtr& card : offer) upgradesDrawn += card->upgradeType == UpgradeType::WeaponUpgrade;
  }
  // By weight alone 900 of the 1200 cards would be upgrades. Drawing without repeats lowers that
  // somewhat, and the bound of 840 leaves room for it. An even draw, 3 cards of 5, would give
  // about 720 and fail.
  EXPECT_GT(upgradesDrawn, 400 * 3 * 6 / 8 - 60);  // 6 of 8 weight units
}

TEST_F(LevelUp, StartingAndPerkWeaponsAreNeverOffered) {
  WeaponData& starting = AddWeaponKind("pistol");
  AddWeaponKind("cross");
  level->BaseWeaponList = {&starting, weapons[1].get()};
  // Comes before Start, so that the weapon is already carried when the pool is built. Added later,
  // it would not count as a starting weapon.
  members[1]->Get<WeaponManager>()->AddWeapon(starting);  // carried from the start, by another member too
  Start();
  for (int draw = 0; draw < 50; ++draw)
    for (const CardPtr& card : level->GetUpgrades(3)) EXPECT_NE(card->weaponData, &starting);

  level->infoWeapon = &battle->Owner().Add<InfoWeapon>();
  Take("cross1");
  EXPECT_EQ(members[0]->Get<WeaponManager>()->weapons.size(), 1u);
  Take("cross2");  // a weapon that came by card goes on being offered
  // The slot showed "cross1" first; the upgrade wrote the level over it.
  EXPECT_EQ(screens->weaponSlots, (std::vector<std::string>{"2"}));
  EXPECT_EQ(members[0]->Get<WeaponManager>()->weapons.size(), 1u);
  // The pool holds only the next card of a weapon, so taking one card puts its successor in its
  // place.
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"cross3"}));
  EXPECT_EQ(level->infoWeapon->currentUseWeapons.at(0).acquireUpgradeDataList.size(), 2u);
}

TEST_F(LevelUp, ItemCardsReachEveryMemberAndTheGoldCardChangesNothing) {
  AddItemKind("boots");
  level->BaseItemList = {items[0].get()};
  Start();
  Take("boots1");
  Take("boots2");
  Take("boots3");
  // The total of level 3. Adding up the three cards would give 0.6.
  for (int slot = 0; slot < HolderDPS::kSlots; ++slot) EXPECT_NEAR(Sheet(slot).plus_MoveSpeedPer, 0.3f, 1e-6f);
  EXPECT_EQ(screens->itemSlots, (std::vector<std::string>{"boots1"}));

  const auto pool = level->upgrades;
  const auto acquired = level->acquiredUpgrades;
  // Only "boots4" is left in the pool, so gold fills the other places of the offer. Taking it must
  // close the offer and leave pool and acquired cards as they were.
  Take("gold");
  EXPECT_EQ(level->upgrades, pool);
  EXPECT_EQ(level->acquiredUpgrades, acquired);
  EXPECT_FALSE(level->isOfferOpen);
}

TEST_F(LevelUp, AfterTheSixthNewWeaponOnlyUpgradesAreOffered) {
  for (int i = 0; i < 7; ++i) level->BaseWeaponList.push_back(&AddWeaponKind("w" + std::to_string(i)));
  Start();
  for (int i = 0; i < 6; ++i) Take("w" + std::to_string(i) + "1");
  EXPECT_EQ(level->weaponList.size(), 7u);  // six and the blank that marks the cap as taken
  for (const CardPtr& card : level->upgrades) EXPECT_NE(card->upgradeType, UpgradeType::WeaponUnlock);
  // The next card of each of the six weapons; the unlock card of the seventh kind has gone.
  EXPECT_EQ(level->upgrades.size(), 6u);
  Take("w02");
  // A further upgrade must not add a second blank.
  EXPECT_EQ(level->weaponList.size(), 7u);
}

}  // namespace
}  // namespace ember
