/*
 * Feeds rows in the server's packed form, fields split by "|", to the containers for weapons,
 * charms, relics, shop goods and skills, and checks what they make of them. Server rows fill in
 * objects that exist already, while names and tips come from language tables set by hand here. A
 * recurring rule is that a bad row throws PackedListError and leaves the earlier table as it was.
 * Several tests switch the global language, so the expected texts depend on the last
 * SetCurrentLanguage call.
 */
#include "data/CharmContainer.h"
#include "data/ImageContainer.h"
#include "data/PackedList.h"
#include "data/RelicContainer.h"
#include "data/ShopContainer.h"
#include "data/SkillContainer.h"
#include "data/TableRows.h"
#include "data/WeaponContainer.h"

namespace ember {
namespace {

using test::Rows;

/// A weapon group as the designers set it up: the weapon owns `cards` cards of levels 1, 2, ...
WeaponDataGroup WeaponGroup(int code, int cards) {
  WeaponDataGroup group{.weaponCode = code, .weaponData = std::make_shared<WeaponData>()};
  // No server row in these tests carries a range, so the value 4 shows later whether stats without
  // a row survive.
  group.weaponData->stats.range = 4;
  for (int level = 1; level <= cards; ++level) {
    // The card points back to its weapon with a plain pointer. It stays valid when the group is
    // copied or returned, because the copies share the same WeaponData.
    auto card = std::make_shared<UpgradeData>(UpgradeData{.upgradeLevel = level, .weaponData = group.weaponData.get()});
    group.weaponData->upgrades.push_back(card);
    group.upgradesDataList.push_back(std::make_shared<UpgradeData>());  // replaced by the weapon's own cards
  }
  return group;
}

TEST(WeaponContainer, WritesTheServerTableIntoTheCards) {
  WeaponContainer weapons;
  weapons.weaponDatasList.push_back(WeaponGroup(1001, 3));
  weapons.weaponLangData.lang = {{{"검"}}, {{"Sword"}}};
  SetCurrentLanguage(1);
  // A row holds code, name, stat and then one value per card level. The rows share code 1001 and
  // so make one entry. The "sound" row names a stat that is not taken over, and its non-numeric
  // value does no harm.
  weapons.SetWeaponInfo(Rows({"1001|Sword|attack|1.0|1.2|1.5", "1001|Sword|cooltime|2|1.8|1.6",
                              "1001|Sword|objectCount|2.7|3|3.9", "1001|Sword|sound|x"}));
  ASSERT_EQ(weapons.weaponInfoList.size(), 1u);
  const WeaponDataGroup& sword = weapons.weaponDatasList[0];
  // Compares the pointers: the group's own placeholder cards have been exchanged for the weapon's,
  // so a later change reaches both lists.
  EXPECT_EQ(sword.upgradesDataList[0], sword.weaponData->upgrades[0]);
  EXPECT_EQ(sword.weaponData->serverCode, 1001);
  // The first value of a row, level 1, also becomes the weapon's base stat.
  EXPECT_FLOAT_EQ(sword.weaponData->stats.addDamagePercent, 1.0f);
  EXPECT_FLOAT_EQ(sword.weaponData->stats.cooldownTime, 2.0f);
  EXPECT_FLOAT_EQ(sword.weaponData->stats.range, 4.0f);
  const WeaponStats& third = sword.upgradesDataList[2]->weaponUpgradeStats;
  EXPECT_FLOAT_EQ(third.addDamagePercent, 1.5f);
  EXPECT_FLOAT_EQ(third.cooldownTime, 1.6f);
  // The count 2.7 is cut to 2, not rounded to 3.
  EXPECT_EQ(sword.upgradesDataList[0]->weaponUpgradeStats.numberOfAttacks, 2);
  // The weapon keeps its range of 4, but the cards are not given a copy of it.
  EXPECT_FLOAT_EQ(third.range, 0.0f);
  EXPECT_EQ(sword.upgradesDataList[1]->Name, "Sword(Lv2)");
  EXPECT_EQ(sword.upgradesDataList[1]->serverCode, 1001);
}

TEST(WeaponContainer, ABadRowKeepsTheOldTable) {
  WeaponContainer weapons;
  weapons.weaponDatasList.push_back(WeaponGroup(1001, 2));
  weapons.SetWeaponInfo(Rows({"1001|Sword|attack|1.0|1.2"}));
  // The four faults are a code that is no number, a row without stat and values, a bad second
  // value after a good first one, and a count above 2147483647, the largest 32-bit integer.
  for (auto rows : {Rows({"x|Sword|attack|1"}), Rows({"1001|Sword"}), Rows({"1001|Sword|attack|1.0|fast"}),
                    Rows({"1001|Sword|objectCount|3000000000"})}) {
    EXPECT_THROW(weapons.SetWeaponInfo(rows), PackedListError);
  }
  // Still 1.2 from the good row: the card was not touched by the failed calls, not even by the row
  // whose first value could be read.
  EXPECT_FLOAT_EQ(weapons.weaponDatasList[0].upgradesDataList[1]->weaponUpgradeStats.addDamagePercent, 1.2f);
}

TEST(WeaponContainer, TipsFollowGroupAndCard) {
  WeaponContainer weapons;
  for (int code : {1, 2, 3}) weapons.weaponDatasList.push_back(WeaponGroup(code, 4));
  weapons.weaponTipLangData.lang.resize(1);
  for (int tip = 0; tip < 12; ++tip) weapons.weaponTipLangData.lang[0].key.push_back(fmt::format("tip {}", tip));
  weapons.SetWeaponTipLang();
  // Tips run on through the groups: with 4 cards each, card 2 of group 1 takes tip 1 * 4 + 2 = 6,
  // counted from 0.
  EXPECT_EQ(weapons.weaponDatasList[1].upgradesDataList[2]->itemInfo, "tip 6");
}

TEST(CharmContainer, TipsShowTheLevelAndTheSumBelowIt) {
  CharmContainer charms;
  auto item = std::make_shared<Item>();
  CharmDataGroup group{.charmCode = 5, .charmData = item};
  for (int level = 1; level <= 3; ++level) {
    group.upgradesDataList.push_back(std::make_shared<UpgradeData>(UpgradeData{.upgradeLevel = level}));
  }
  charms.charmDatasList.push_back(group);
  charms.charmLangData.lang = {{{"행운"}}, {{"Luck"}}};
  charms.charmTipLangData.lang = {{{"골드 +@%"}}, {{"Gold +@%"}}};
  SetCurrentLanguage(0);
  // Rows with the same code continue each other, so the levels get 0.05, 0.1 and 0.15. The third
  // row has an empty third field and is passed over; its 9 appears nowhere.
  charms.SetCharmInfo(Rows({"5|Luck|1|0.05|0.1", "5|Luck|1|0.15", "5|Luck||9"}));
  const auto& cards = charms.charmDatasList[0].upgradesDataList;
  EXPECT_EQ(cards[0]->itemInfo, "골드 +5%");
  // The sum in brackets covers the levels below this one: 5% here, and 5% + 10% = 15% on the next
  // card. The first card has nothing below it and shows no bracket.
  EXPECT_EQ(cards[1]->itemInfo, "골드 +10%(누적 5%)");
  EXPECT_EQ(cards[2]->itemInfo, "골드 +15%(누적 15%)");
  EXPECT_EQ(cards[2]->Name, "행운(Lv3)");
  EXPECT_FLOAT_EQ(item->charm.value, 0.05f);
  SetCurrentLanguage(1);
  // Rewrites names and tips in the new language from the values already held; the server rows are
  // not needed again.
  charms.SetCharmLang();
  EXPECT_EQ(cards[2]->itemInfo, "Gold +15%(Cumulative 15%)");
  SetCurrentLanguage(0);
}

TEST(RelicContainer, SortsByCodeAndNamesFromTheLanguageTable) {
  RelicContainer relics;
  relics.relicLangData.lang = {{{"셋", "일곱", "열둘"}}};
  SetCurrentLanguage(0);
  relics.SetRelicDataList(Rows({"12|a|3_0.1|2|0.01", "3|b|4_0.2|1|0.02", "7|c|5_0.3|1|0.03"}));
  std::vector<std::string> codes;
  for (const RelicData& relic : relics.relicDataList) codes.push_back(relic.relicCode);
  // Sorted as numbers. Sorted as text, "12" would come before "3".
  EXPECT_THAT(codes, testing::ElementsAre("3", "7", "12"));
  // Names are given by position after the sort, so the language table must list them in ascending
  // code order; the row's own name "b" is not used.
  EXPECT_EQ(relics.relicDataList[0].relicName, "셋");
  EXPECT_EQ(relics.FindRelicData("7")->relicStatCode, "5");
  EXPECT_EQ(relics.FindRelicData("8"), nullptr);
  // The third field lacks its "_value" part, so the call throws, and the three relics already read
  // stay.
  EXPECT_THROW(relics.SetRelicDataList(Rows({"4|d|5|1|0.1"})), PackedListError);
  EXPECT_EQ(relics.relicDataList.size(), 3u);
}

// Keeps the last text given to each setter. A field that is still empty shows that its setter was
// not called or was given an empty text.
class GoodsView : public ShopGoodsView {
public:
  explicit GoodsView(std::string code) : code(std::move(code)) {}
  std::string code, gold, charTickets, relicTickets, food, price;
  const std::string& GoodsCode() const override { return code; }
  void SetGoldAmount(const std::string& text) override { gold = text; }
  void SetCharTicketAmount(const std::string& text) override { charTickets = text; }
  void SetRelicTicketAmount(const std::string& text) override { relicTickets = text; }
  void SetFoodAmount(const std::string& text) override { food = text; }
  void SetPrice(const std::string& text) override { price = text; }
};

TEST(ShopContainer, ReadsProductsAndFillsTheirViews) {
  ShopContainer shop;
  // A row holds name, code, contents as type_amount pairs, and the price as the last field. The
  // first price, "5500", has no pair form and is read as code 0 and amount 0. "Empty" has a price
  // but no contents and is still kept in the list.
  shop.SetProductList(Rows({"5,000 Gold + 500|405|1_5000|5500", "Starter|415|1_1000|22_5|32_2|201_3300",
                            "Meat|430|11_30|0_0", "Empty|431|201_100", "No view|999|1_1|201_1"}));
  ASSERT_EQ(shop.productList.size(), 5u);
  const ProductInfo& gold = shop.productList[0];
  EXPECT_EQ(gold.productType, ProductInfo::ProductType::gold);
  ASSERT_EQ(gold.productContents.size(), 1u);
  EXPECT_EQ(gold.productContents[0].itemType, InProduct::ItemType::gold);
  EXPECT_EQ(gold.productPrice.code, "0");
  EXPECT_EQ(gold.productPrice.amount, "0");
  // Three contents instead of one make the product a package.
  EXPECT_EQ(shop.productList[1].productType, ProductInfo::ProductType::package);
  EXPECT_EQ(shop.productList[1].productPrice.itemType, InProduct::ItemType::cash);

  GoodsView goldView("405"), starter("415"), meat("430"), empty("431");
  std::vector<ShopGoodsView*> views{&goldView, &starter, &meat, &empty};
  // Views are matched to products by their code. They stay owned by the test, and product 999, for
  // which there is no view, is passed over.
  shop.SetShopData(views, "FREE");
  // A gold product takes its text from the product name, with the bonus on a second line; the
  // package below shows the bare amount from its contents.
  EXPECT_EQ(goldView.gold, "5,000Gold\n+500");
  EXPECT_EQ(starter.gold, "1000");
  EXPECT_EQ(starter.charTickets, "5");
  EXPECT_EQ(starter.relicTickets, "2");
  EXPECT_EQ(meat.food, "30");
  // The price "0_0" is replaced by the word passed to SetShopData.
  EXPECT_EQ(meat.price, "FREE");
  EXPECT_EQ(empty.price, "");  // a product without contents is skipped, not read past its end

  EXPECT_THROW(shop.SetProductList(Rows({"Short|405"})), PackedListError);
  EXPECT_EQ(shop.productList.size(), 5u);
}

TEST(SkillContainer, InsertsTheValueIntoTheTip) {
  SkillContainer skills;
  skills.skillInfoList = {{"9", "Critical +@%"}, {"4", "Heal @ HP"}, {"5", "Broken"}};
  struct Case {
    const char *num, *stat, *tip;
  };
  // A "%" right after the "@" marks a share, so 0.15 is shown as 15 and 0.10 as 10 without
  // decimals; otherwise the value goes in unchanged. A tip without "@" gives "Error", while number
  // 0 and an unknown number give an empty text.
  for (Case c : {Case{"9", "0.15", "Critical +15%"},
                 {"9", "0.10", "Critical +10%"},
                 {"4", "30", "Heal 30 HP"},
                 {"5", "1", "Error"},
                 {"0", "1", ""},
                 {"77", "1", ""}}) {
    SCOPED_TRACE(c.num);
    EXPECT_EQ(skills.GetSkillTip(c.num, c.stat), c.tip);
  }
}

TEST(ImageContainer, PicturesAreCountedFromOne) {
  ImageContainer images;
  images.charSpriteList = {"a", "b"};
  EXPECT_EQ(images.GetCharSprite(1), "a");
  // 0 lies before the first picture and 3 after the last of two; both give an empty name instead
  // of reading outside the list.
  EXPECT_EQ(images.GetCharSprite(0), "");
  EXPECT_EQ(images.GetCharSprite(3), "");
}

}  // namespace
}  // namespace ember
