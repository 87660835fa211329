/*
 * Tests the shop from its plain rules up to the screen and the hero purchase pop-up. The fixture
 * gives the screen its own preferences, a clock that stands still and 5000 gold, so resting times
 * and prices come out the same on every run. A purchase sends a request that the test answers by
 * hand; a granted one is followed by a request for the user record, which is how the tests tell a
 * sale from a failure. Cool-downs are read from the stored start and compared with the clock.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HeroScreenFixture.h"
#include "ScreenShots.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/MainManager.h"
#include "data/LanguageData.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "net/ApiHarness.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "ui/lobby/heroes/Character_Btn.h"
#include "ui/lobby/heroes/ShopRules.h"
#include "ui/lobby/heroes/UI_PurchasePopup.h"
#include "ui/lobby/heroes/UI_Shop.h"
#include "ui/lobby/heroes/UI_Shop_Goods.h"

namespace ember {
namespace {

using std::chrono::seconds;

// The parsed result is dereferenced at once, so the text must be in the form ParseLocalTime reads,
// as in "2026-12-29 10:00:00".
std::chrono::system_clock::time_point At(const char* text) { return *prefs::ParseLocalTime(text); }

// One second into a 7200 second rest leaves 7199, and at exactly 7200 the rest is over, giving no
// value rather than 0. A start that cannot be read also gives no value, so bad stored text cannot
// lock the goods.
TEST(ShopRules, ACoolDownRunsFromTheStoredStartAndOnlyThen) {
  const auto start = At("2026-12-29 10:00:00");
  EXPECT_EQ(shop::RemainingCoolDown("2026-12-29 10:00:00", start + seconds(1), 7200), 7199);
  EXPECT_EQ(shop::RemainingCoolDown("2026-12-29 10:00:00", start + seconds(7200), 7200), std::nullopt);
  for (const char* unreadable : {"", "12/29/2026 10:00:00 AM", "soon"}) {
    EXPECT_EQ(shop::RemainingCoolDown(unreadable, start, 7200), std::nullopt) << unreadable;
  }
}

// Granting needs a successful request, readable JSON and a result of 0 all at once. A reply with
// no result must not pass as 0, and a zero inside a failed request does not count. A lost
// connection is kept apart from a refusal.
TEST(ShopRules, OnlyAReadableZeroIsAPurchase) {
  using shop::Purchase;
  using Outcome = api::HttpOutcome;
  const struct {
    Outcome outcome;
    const char* reply;
    Purchase read;
  } cases[] = {
      {Outcome::Success, R"({"result":0})", Purchase::Granted},
      {Outcome::Success, R"({"result":-10105})", Purchase::Refused},
      {Outcome::ProtocolError, R"({"result":0})", Purchase::Refused},
      {Outcome::Success, "<html>busy</html>", Purchase::Refused},
      {Outcome::Success, R"({"getGold":1000})", Purchase::Refused},
      {Outcome::ConnectionError, "", Purchase::ConnectionLost},
  };
  for (const auto& c : cases) EXPECT_EQ(shop::ReadPurchase(c.outcome, c.reply), c.read) << c.reply;
}

// Time moves only when a test sets it. The initial value is one second after the start that the
// cool-down tests store.
class StillClock : public platform::Clock {
public:
  TimePoint now = At("2026-12-29 10:00:01");
  TimePoint Now() const override { return now; }
};

struct ShopFixture : HeroScreenFixture {
  testing_net::TemporaryPreferences prefs;
  StillClock clock;
  UI_Shop* shop = nullptr;

  void SetUp() override {
    // The services get pointers to this fixture's own store and clock, so those members must
    // outlive their use by the root.
    MainManager& mm = StartRoot([this](Services& services) {
      services.preferences = &prefs.store;
      services.wallClock = &clock;
    });
    mm.records().userInfo.goldPoint = "5000";
    auto [canvas, popups] = LobbyCanvas();
    shop = &content::heroes::BuildShopScreen(canvas, popups);
    popups.SetAsLastSibling();
    world.Tick();
  }
  void TearDown() override {
    HeroScreenFixture::TearDown();
    // Cleared after the base has shut down, because the services still point at the store and
    // clock that are destroyed with this fixture.
    Services::Get() = Services{};
  }
  UI_Shop_Goods& Goods(const std::string& code) {
    for (const Ref<UI_Shop_Goods>& good : shop->goods) {
      if (good->goodsCode == code) return *good;
    }
    // An unknown code ends the test with a clear message instead of handing back a reference to
    // nothing.
    throw std::logic_error("no goods " + code);
  }
};

// The two ways to fail are crossed: a protocol error with a body that would grant the purchase,
// and a successful request whose body is not JSON.
TEST_F(ShopFixture, AFailedPurchaseShowsThePopUpAndFetchesNothing) {
  for (api::HttpOutcome outcome : {api::HttpOutcome::ProtocolError, api::HttpOutcome::Success}) {
    shop->Start_UI_Shop();
    Goods("424").OnClick_BuyGoods();
    Tick();
    auto& sent = transport.Open();
    EXPECT_NE(sent.url.find("SetServerUpdate"), std::string::npos);
    transport.Answer(sent, outcome == api::HttpOutcome::Success ? "not json" : R"({"result":0})", outcome);
    // Counted after the reply is given but before the frames that handle it, so a follow-up
    // request would raise the number.
    const size_t asked = transport.requests.size();
    Tick(2);
    EXPECT_TRUE(shop->popup->ActiveSelf());
    EXPECT_EQ(transport.requests.size(), asked);  // no user record: nothing was bought
    shop->ClosePopup();
    EXPECT_FALSE(shop->popup->ActiveSelf());
  }
}

TEST_F(ShopFixture, AGrantedPurchaseFetchesTheUserRecord) {
  shop->Start_UI_Shop();
  Goods("423").OnClick_BuyGoods();
  Tick();
  transport.Answer(transport.Open(), R"({"result":0})");
  Tick(2);
  EXPECT_FALSE(shop->popup->ActiveSelf());
  EXPECT_NE(transport.Open().url.find("GetUserInfo"), std::string::npos);
}

// The clock stands at 10:00:01, so a rest begun at 10:00:00 shows 7199 seconds as 1:59:59. An
// unreadable start is erased from the store, and the goods are offered as if never used.
TEST_F(ShopFixture, CoversRestingAdGoodsAndForgetsAnUnreadableStart) {
  prefs.store.SetString(prefs::AdCoolTimeKey("421"), "2026-12-29 10:00:00");
  prefs.store.SetString(prefs::AdCoolTimeKey("422"), "yesterday");
  shop->Start_UI_Shop();
  EXPECT_TRUE(Goods("421").Resting());
  EXPECT_EQ(Goods("421").coolTimeTxt->text, "1:59:59");
  EXPECT_FALSE(Goods("422").Resting());
  EXPECT_EQ(prefs.store.GetString(prefs::AdCoolTimeKey("422")), "");
  const size_t asked = transport.requests.size();
  Goods("421").OnClick_BuyGoods();  // resting: ignored
  Tick();
  EXPECT_EQ(transport.requests.size(), asked);
  // Exactly 7200 seconds after the start, the first moment at which the rest is over. The panel
  // stays open, so the cover has to lift and the stored start has to go as frames pass.
  clock.now = At("2026-12-29 12:00:00");
  Tick(70);
  EXPECT_FALSE(Goods("421").Resting());
  EXPECT_EQ(prefs.store.GetString(prefs::AdCoolTimeKey("421")), "");
}

TEST_F(ShopFixture, LooksRightInBothLanguages) {
  prefs.store.SetString(prefs::AdCoolTimeKey("421"), "2026-12-29 10:00:00");
  DataContainer& data = MainManager::Instance().dataContainer();
  // Twelve heroes fill tiers 1 to 4, three in each: hero 11 gives (11 - 1) / 3 + 1 = 4. Against
  // the 5000 gold of the fixture, the first eight at 3000 are affordable and the last four at
  // 50000 are not.
  for (int hero = 1; hero <= 12; ++hero) {
    data.characterInfoList.push_back({.objName = "hero_" + std::to_string(hero - 1),
                                      .chrSprite = fmt::format("hero_{:02}", hero - 1),
                                      .chrName = data.characterLangData.GetText(hero - 1),
                                      .chrNum = std::to_string(hero),
                                      .stat_Attack = "125",
                                      .stat_Defense = "33",
                                      .stat_Life = "620",
                                      .chrPrice = hero > 8 ? "50000" : "3000",
                                      .skillNum = "2",
                                      .skillStat = "0.05",
                                      .tier = std::to_string((hero - 1) / 3 + 1)});
  }
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    // Closed and started again in each round, so the shots show a shop opened in the language just
    // set.
    shop->Enable_Shop(false);
    shop->Start_UI_Shop();
    Tick(20);
    shots.Checked("shop_" + tag);
    shop->ClickButton_CharacterShop();
    Tick(5);
    shots.Checked("shop_heroes_" + tag);
    shop->ClickItem_Character(*shop->characterBtns.at(10));
    Tick(20);
    shots.Checked("shop_hire_" + tag);
    shop->purchasePopup->ClickButton_Cancel();
  });
  // InBothLanguages leaves Korean on, so English is switched on for this one shot and Korean put
  // back afterwards.
  SetCurrentLanguage(1);
  shop->FailedPurchase();
  Tick(20);
  shots.Save("shop_failed_en");
  SetCurrentLanguage(0);
}

// All three purchases are granted, so a difference in the count can only come from the goods
// themselves.
TEST_F(ShopFixture, OnlyTheGoldAdGoodsSendsCoinsFlying) {
  const struct {
    const char* code;
    int flights;
  } cases[] = {{"421", 1}, {"422", 0}, {"423", 0}};
  for (const auto& c : cases) {
    int flights = 0;
    shop->coinFlight = [&flights] { ++flights; };
    prefs.store.SetString(prefs::AdCoolTimeKey(c.code), "");
    shop->Start_UI_Shop();
    Goods(c.code).OnClick_BuyGoods();
    Tick();
    transport.Answer(transport.Open(), R"({"result":0})");
    Tick(2);
    EXPECT_EQ(flights, c.flights) << c.code;
    // Answered so that the next round's open request is its own purchase and not this one's user
    // record.
    transport.Answer(transport.Open(), "{}");  // the user record that follows
    Tick(2);
  }
}

// The bounds lie one coin either side of the decision: 11999 is refused and 12000, exactly the
// price, is enough. When gold is short the pop-up still opens with the price and stats, but its
// buy button is disabled and the shortage text appears.
TEST_F(ShopFixture, AHeroIsSoldOnlyToAPlayerWithItsPriceInGold) {
  DataContainer& data = MainManager::Instance().dataContainer();
  data.characterInfoList = {{.objName = "hero_0",
                             .chrSprite = "hero_00",
                             .chrName = "Ash",
                             .chrNum = "1",
                             .stat_Attack = "1250",
                             .stat_Defense = "33",
                             .stat_Life = "620",
                             .chrPrice = "12000",
                             .skillNum = "2",
                             .skillStat = "0.05",
                             .tier = "2"}};
  shop->Start_UI_Shop();
  shop->ClickButton_CharacterShop();
  ASSERT_EQ(shop->characterBtns.size(), 1u);
  Character_Btn& entry = *shop->characterBtns[0];
  EXPECT_EQ(entry.price->text, "12,000");
  // Tier 2 lights the stars up to index 1 and leaves index 2 dark.
  EXPECT_TRUE(entry.stars[1]->ActiveSelf());
  EXPECT_FALSE(entry.stars[2]->ActiveSelf());
  UI_PurchasePopup& popup = *shop->purchasePopup;
  const struct {
    const char* gold;
    bool sells;
  } cases[] = {{"11999", false}, {"12000", true}, {"500000", true}};
  for (const auto& c : cases) {
    // Set before the press, since the pop-up is opened afresh for each amount and has to judge the
    // gold held at that moment.
    MainManager::Instance().records().userInfo.goldPoint = c.gold;
    shop->ClickItem_Character(entry);
    EXPECT_TRUE(popup.all_PurchasePopupPanel->ActiveSelf());
    EXPECT_EQ(popup.text_ChrPrice->text, "12,000");
    EXPECT_EQ(popup.text_ChrStat->text, "1,250\n33\n620");
    EXPECT_EQ(popup.button_Buy->Interactable(), c.sells) << c.gold;
    EXPECT_EQ(popup.text_NoGold->ActiveSelf(), !c.sells) << c.gold;
    popup.ClickButton_Cancel();
    EXPECT_FALSE(popup.all_PurchasePopupPanel->ActiveSelf());
  }
  // The last round left 500000 gold, so the hero can be bought here.
  shop->ClickItem_Character(entry);
  popup.ClickButton_Purchase();
  Tick();
  const auto& sent = transport.Open();
  EXPECT_NE(sent.url.find("SetCharacter"), std::string::npos);
  EXPECT_NE(sent.body.find("\"actionType\":1"), std::string::npos) << sent.body;
  EXPECT_NE(sent.body.find("\"charType\":1"), std::string::npos) << sent.body;
  EXPECT_FALSE(popup.all_PurchasePopupPanel->ActiveSelf());  // closed before the reply
}

}  // namespace
}  // namespace ember
