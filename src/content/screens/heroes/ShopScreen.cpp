/*
 * Builds the lobby's shop screen as a tree of widgets and hands the scripts UI_Shop,
 * UI_Shop_Goods, Character_Btn and UI_PurchasePopup the parts they work on. BuildShopScreen is the
 * way in: it reads the goods table, makes a card for each good, then adds the result sheet, the
 * hero page and the hire popup. Fixed words are bound by number to one ScreenWords on the panel,
 * which the popups share. Order counts: texts are loaded before the lookup is taken, the
 * references are filled before the shop is switched off, and registration with the managers comes
 * last.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/screens/heroes/HeroesKit.h"
#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "core/RewardedAdManager.h"
#include "core/UIManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "ui/lobby/heroes/Character_Btn.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_PurchasePopup.h"
#include "ui/lobby/heroes/UI_Shop.h"
#include "ui/lobby/heroes/UI_Shop_Goods.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// These numbers are what ScreenWords::Bind receives for heroes_shop.json, so an entry cannot move
// without its text. Names of goods start at 10 and count up by card position, which leaves 10 to
// 19, room for ten goods, before kGoodsTab at 20.
enum Word {
  kTitle,
  kClose,
  kWatchAd,
  kFailure,
  kOk,
  kFree,
  kFailureTitle,
  kForGold,
  kForAd,
  kFirstName = 10,
  kGoodsTab = 20,
  kHeroesTab,
  kHireTitle,
  kStatWords,
  kSkill,
  kBuy,
  kCancel,
  kNoGold
};

// The goods grid and the hero page both start here and reach the bottom of the area. They cover
// the same rectangle, so only one of them should be active at a time.
constexpr float kListTop = 184;

// One row of the goods table, cut down to what a card needs. A priceCode of 0 marks a good that is
// paid for by watching an ad; with any other code the price is shown as gold.
struct Good {
  int code = 0;
  int contentCode = 0;
  int amount = 0;
  int priceCode = 0;
  int price = 0;
};

// Returns the goods in table order, which later decides both the place in the grid and the name on
// the card. An unreadable table is logged and gives an empty list, so the grid stays empty. Rows
// are held to more: at() throws when code, contents or price is missing.
std::vector<Good> ShopGoods() {
  std::vector<Good> goods;
  const platform::Files* files = Services::Get().files;
  std::ifstream in((files ? files->Assets() : platform::Files::FindAssets()) / "tables" / "shop.json");
  // The false makes a parse error come back as a discarded value instead of an exception. A file
  // that did not open ends the same way, because its stream yields no text.
  const auto table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.contains("goods")) {
    platform::Log::Error("tables/shop.json: no goods");
    return goods;
  }
  for (const auto& row : table["goods"]) {
    Good good{.code = row.at("code").get<int>()};
    // Only the first pair in contents is read, as item code and then amount: [[7, 50]] gives
    // contentCode 7 and amount 50. An empty list leaves both at 0.
    if (!row.at("contents").empty()) {
      good.contentCode = row["contents"][0][0].get<int>();
      good.amount = row["contents"][0][1].get<int>();
    }
    good.priceCode = row.at("price")[0].get<int>();
    good.price = row.at("price")[1].get<int>();
    goods.push_back(good);
  }
  return goods;
}

/// A good shows what it holds with the same icon as the mail and the rewards do.
std::string IconOf(int itemCode) {
  // An item that is not found, or that has an empty sprite name, falls back to the shop icon, so
  // the card still gets a sprite name.
  const ImageContainer::ItemImage* item = MainManager::Instance().tables->imageContainer.FindItemImage(itemCode);
  return item && !item->itemSprite.empty() ? item->itemSprite : std::string("icon_shop");
}

// Builds the card for one good and fills its UI_Shop_Goods view. The index is the position in the
// list, not the good's code; it sets the grid cell and picks the name.
UI_Shop_Goods& GoodsCard(Object& grid, UI_Shop& shop, const Good& good, int index, ScreenWords& words) {
  constexpr float kWidth = 500, kHeight = 400;
  // Two cards to a row, filled from left to right. Index 3 gives row 1 and column 1, so the card
  // sits one card and one gap in from the first, both across and down.
  const int row = index / 2, column = index % 2;
  const glm::vec2 at{Space::kLarge + float(column) * (kWidth + Space::kMedium),
                     float(row) * (kHeight + Space::kMedium)};
  Object& card = Place(grid, "Goods_" + std::to_string(good.code), at, {kWidth, kHeight});
  card.Add<Image>(UiTheme::Art::kPaper);
  UI_Shop_Goods& view = card.Add<UI_Shop_Goods>();
  view.uI_Shop = shop;
  view.goodsCode = std::to_string(good.code);
  // The type is settled once from the price code. The button art, the price icon and the price
  // text below follow it, and so does the list of ad goods in BuildShopScreen.
  view.goodsType = good.priceCode == 0 ? UI_Shop_Goods::GoodsType::AD : UI_Shop_Goods::GoodsType::ByGold;

  Label& name = ui::Caption(card, "Name", "", Type::kBody);
  RectTransform::Of(name.Owner()).Anchor({0.5f, 0}, {kWidth - 32, 64}, {0, 16});
  name.color = Colors::kInk;
  name.minFontSize = 28;
  // The name is chosen by position: the third card gets word 12. Reordering rows in shop.json
  // therefore means reordering the names in the text table too.
  words.Bind(kFirstName + index, name);
  Image& icon = ui::Picture(card, "Icon", IconOf(good.contentCode), {100, 100});
  RectTransform::Of(icon.Owner()).Anchor({0.5f, 0}, {100, 100}, {0, 76});
  Label& amount = ui::Caption(card, "Amount", "x" + std::to_string(good.amount), Type::kButton);
  RectTransform::Of(amount.Owner()).Anchor({0.5f, 0}, {kWidth - 32, 56}, {0, 180});
  amount.color = Colors::kInk;
  view.text_Amount = amount;

  const bool ad = view.goodsType == UI_Shop_Goods::GoodsType::AD;
  // Every card is a choice of its own: none of them is the screen's one gold action.
  Button& buy = ui::SecondaryButton(card, "Buy", "", Bind(view, &UI_Shop_Goods::OnClick_BuyGoods));
  if (!ad) {
    buy.Owner().Get<Image>()->sprite = UiTheme::Art::kConfirmButton;
    buy.pressedSprite = UiTheme::Art::kConfirmPressed;
  }
  RectTransform::Of(buy.Owner()).Anchor({0.5f, 1}, {kWidth - 64, Space::kButtonHeight}, {0, -24});
  Label& price = *buy.Owner().Find("Text")->Get<Label>();
  // The button is 436 wide and the label 300. Moving the label 36 to the right of centre leaves
  // the left edge to the price icon.
  RectTransform::Of(price.Owner()).Anchor({0.5f, 0.5f}, {kWidth - 200, 64}, {36, 0});
  Image& priceIcon = ui::Picture(buy.Owner(), "PriceIcon", ad ? "icon_video" : "icon_coin", {64, 64});
  RectTransform::Of(priceIcon.Owner()).Anchor({0, 0.5f}, {64, 64}, {32, 0});
  // The icon lies on the button, so it must not take the press meant for it.
  priceIcon.raycastTarget = false;
  // An ad good shows a bound word in place of a price, while a gold good gets its amount as plain
  // text, formatted by LevelMain.
  if (ad) {
    words.Bind(kWatchAd, price);
  } else {
    price.SetText(LevelMain::GoldText(good.price));
  }
  view.text_Price = price;
  view.buyButton = buy;

  // The cover of a resting ad good: the time left over a dimmed card.
  Object& cover = card.Child("CoolTime");
  RectTransform::Of(cover).Stretch();
  cover.Add<Image>(UiTheme::Art::kSlot).color = {1, 1, 1, 0.9f};
  Image& clock = ui::Picture(cover, "Clock", "icon_clock", {96, 96});
  RectTransform::Of(clock.Owner()).Anchor({0.5f, 0.5f}, {96, 96}, {0, -56});
  Label& left = ui::Caption(cover, "Left", "", Type::kTitle);
  RectTransform::Of(left.Owner()).Anchor({0.5f, 0.5f}, {kWidth - 32, 80}, {0, 48});
  left.color = Colors::kPaper;
  left.outline = Type::kOutline;
  // The cover starts hidden. The view receives both the cover and the label for the time left, so
  // it can show the one and fill the other.
  cover.SetActive(false);
  view.coolTimeIcon = cover;
  view.coolTimeTxt = left;
  return view;
}

using ui::ButtonText;

/// A hero of the list: tier frame, portrait, stars and name, and its price in gold below.
Character_Btn& HeroEntry(Object& parent, glm::vec2 size) {
  // The sizes below follow from the entry's width. At 184 wide the portrait is 136 square and
  // spans 20 to 156 from the top, the stars start at 144 and so overlap its foot by 12, and the
  // name starts at 180.
  Object& object = parent.Child("Item_instance");
  RectTransform::Of(object).SetSize(size);
  Image& frame = object.Add<Image>("recruit_frame_normal");
  Character_Btn& entry = object.Add<Character_Btn>();
  entry.frame = frame;
  const float side = size.x - 48;
  Image& portrait = ui::Picture(object, "Portrait", "", {side, side});
  RectTransform::Of(portrait.Owner()).Anchor({0.5f, 0}, {side, side}, {0, 20});
  portrait.preserveAspect = true;
  entry.image = portrait;
  Object& stars = object.Child("Stars");
  RectTransform::Of(stars).Anchor({0.5f, 0}, {4 * 30, 30}, {0, size.x - 40});
  for (int i = 0; i < 4; ++i) {
    Image& star = ui::Picture(stars, "Star" + std::to_string(i + 1), "icon_star", {30, 30});
    RectTransform::Of(star.Owner()).Anchor({0, 0}, {30, 30}, {float(i) * 30, 0});
    // All four stars are made up front and hidden. Showing a hero's stars is then a matter of
    // switching on as many as it has, with no widgets created.
    star.Owner().SetActive(false);
    entry.stars[i] = star.Owner();
  }
  Label& name = ui::Caption(object, "Name", "", Type::kSmall);
  RectTransform::Of(name.Owner()).Anchor({0.5f, 0}, {size.x - 24, 40}, {0, size.x - 4});
  name.color = Colors::kInk;
  name.minFontSize = 20;
  entry.chrName = name;
  Object& price = object.Child("Price");
  RectTransform::Of(price).Anchor({0.5f, 1}, {size.x - 24, 52}, {0, -10});
  price.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Image& coin = ui::Picture(price, "Coin", "icon_coin", {40, 40});
  RectTransform::Of(coin.Owner()).Anchor({0, 0.5f}, {40, 40}, {8, 0});
  Label& amount = ui::Caption(price, "Amount", "", Type::kSmall);
  // The coin takes 8 to 48 from the left, so the amount starts at 52. At an entry width of 184
  // that leaves it 88, and the small minFontSize lets a long price shrink to fit.
  RectTransform::Of(amount.Owner()).Anchor({0, 0.5f}, {size.x - 96, 44}, {52, 0});
  amount.color = Colors::kGold;
  amount.minFontSize = 20;
  entry.price = amount;
  // The press is bound to this entry's own Character_Btn.
  object.Add<Button>().onClick.Add(Bind(entry, &Character_Btn::Click));
  return entry;
}

// Fills the shop's references for the hero list: the scroll view, its content, a sample entry and
// the tier frames. No hero is listed here.
void BuildHeroPage(Object& panel, UI_Shop& shop) {
  Object& page = Place(panel, "CharacterPage", {0, kListTop}, {1080, Area::kHeight - kListTop});
  constexpr glm::vec2 kEntry{184, 316};
  ScrollView& scroll = CardGrid(page, kEntry);
  Object& content = scroll.content->Owner();
  shop.characterScroll = scroll;
  shop.characterContent = content;
  shop.Item_instance = HeroEntry(content, kEntry);
  // The sample entry lives inside the scrolled content, so it has to be inactive or it would show
  // up as a blank hero.
  shop.Item_instance->Owner().SetActive(false);
  TierFrames(shop.tierFrames);
  // Hidden at first, because the goods grid in the same place is the page left active.
  page.SetActive(false);
  shop.characterPage = page;
}

// Builds the hire popup on the popup layer, outside the shop panel, with its words still bound to
// the panel's ScreenWords. Numbers, names and the portrait are left blank for UI_PurchasePopup to
// fill through the references set here.
UI_PurchasePopup& BuildPurchasePopup(Object& popupLayer, ScreenWords& words) {
  Object& layer = popupLayer.Child("PurchasePopup");
  RectTransform::Of(layer).Stretch();
  UI_PurchasePopup& popup = layer.Add<UI_PurchasePopup>();
  Object& panel = layer.Child("All_PurchasePopupPanel");
  RectTransform::Of(panel).Stretch();
  ui::Shade(panel);
  Object& sheet = ui::Sheet(panel, "PopupChar", "");
  words.Bind(kHireTitle, *sheet.Find("Title")->Get<Label>());
  Object& top = ui::Row(sheet, "Top", 260, Space::kMedium);
  popup.image_Chr = PictureWell(top, "Well", "Portrait", 260);
  Object& facts = top.Child("Facts");
  RectTransform::Of(facts).SetSize({520, 260});
  Label& name = InkWords(facts, "Name", Type::kTitle, {520, 72});
  name.minFontSize = Type::kBody;
  popup.text_ChrName = name;
  words.Bind(kStatWords, InkWords(facts, "StatWords", Type::kBody, {260, 160}, {0, 88}));
  // The stat words and their values are two labels of equal height at the same y, 88. Their lines
  // match up only while both keep the same font, height and number of lines.
  popup.text_ChrStat = InkWords(facts, "Stats", Type::kBody, {240, 160}, {270, 88}, Label::Align::End);
  Label& skillWord = ui::Caption(sheet, "SkillWord", "", Type::kBody);
  RectTransform::Of(skillWord.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 52});
  skillWord.horizontal = Label::Align::Start;
  skillWord.color = Colors::kInk;
  words.Bind(kSkill, skillWord);
  Object& band = sheet.Child("SkillBand");
  RectTransform::Of(band).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 120});
  band.Add<Image>(UiTheme::Art::kSlot);
  Label& skill = ui::Caption(band, "Skill", "", Type::kBody);
  RectTransform::Of(skill.Owner()).Stretch(Space::kMedium);
  skill.horizontal = Label::Align::Start;
  skill.color = Colors::kPaper;
  skill.minFontSize = Type::kSmall;
  popup.text_ChrSkill = skill;
  Label& noGold = ui::Caption(sheet, "NoGold", "", Type::kBody);
  RectTransform::Of(noGold.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 52});
  noGold.color = Colors::kRed;
  words.Bind(kNoGold, noGold);
  // The owner object is kept rather than the label, so the whole line can be switched on or off
  // without touching its text.
  popup.text_NoGold = noGold.Owner();
  Object& row = ui::Row(sheet, "Buttons", Space::kButtonHeight, Space::kMedium);
  Button& cancel = ui::SecondaryButton(row, "CancelHero", "", Bind(popup, &UI_PurchasePopup::ClickButton_Cancel));
  RectTransform::Of(cancel.Owner()).SetSize({360, Space::kButtonHeight});
  words.Bind(kCancel, ButtonText(cancel));
  Button& buy = ui::PrimaryButton(row, "BuyHero", "", Bind(popup, &UI_PurchasePopup::ClickButton_Purchase));
  RectTransform::Of(buy.Owner()).SetSize({400, Space::kButtonHeight});
  Label& price = ButtonText(buy);
  // The label moves 30 to the right to make room for the coin. Both are raised by 6, so a change
  // to one offset needs the same change in the other.
  RectTransform::Of(price.Owner()).Anchor({0.5f, 0.5f}, {260, 64}, {30, -6});
  Image& coin = ui::Picture(buy.Owner(), "Coin", "icon_coin", {60, 60});
  RectTransform::Of(coin.Owner()).Anchor({0, 0.5f}, {60, 60}, {36, -6});
  popup.text_ChrPrice = price;
  popup.button_Buy = buy;
  popup.all_PurchasePopupPanel = panel;
  popup.popupChar = sheet;
  // Runs once every reference above is set. onClosed is still empty at this point; BuildShopScreen
  // assigns it afterwards.
  popup.Init_UI_PutchasePopup();
  return popup;
}

}  // namespace

UI_Shop& BuildShopScreen(Object& canvas, Object& popupLayer) {
  Object& root = ui::Screen(canvas, "ShopScreen");
  UI_Shop& shop = root.Add<UI_Shop>();
  Object& panel = ScreenPanel(root, "All_ShopPanel");
  auto& words = panel.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_shop.json");
  shop.all_ShopPanel = panel;
  // Taken after the texts are loaded, so the shop looks its messages up in the filled table.
  shop.text = words.Lookup();

  auto [header, title] = ScreenHeader(panel, words, kTitle, 280);
  title.minFontSize = Type::kBody;
  float tabX = 320;
  // Each tuple carries the address of the shop's own tab field, so one loop body can build a tab
  // and store it. The tabs are 280 wide with a step of 296, which puts them at 320 and 616.
  for (auto [name, word, handler, tab] :
       {std::tuple{"Goods", kGoodsTab, &UI_Shop::ClickButton_Goods, &shop.goodsTab},
        std::tuple{"Heroes", kHeroesTab, &UI_Shop::ClickButton_CharacterShop, &shop.characterTab}}) {
    Button& button = ui::SecondaryButton(header, name, "", Bind(shop, handler));
    RectTransform::Of(button.Owner()).Anchor({0, 0.5f}, {280, Space::kButtonHeight}, {tabX, 0});
    // A tab looks chosen through its disabled sprite, so the open page is marked by disabling that
    // page's button.
    button.disabledSprite = UiTheme::Art::kTabOn;
    words.Bind(word, ButtonText(button));
    *tab = button;
    tabX += 296;
  }
  // The gold counter opens the shop without a tab of its own, so the shop closes itself.
  CloseCorner(header, Bind(shop, &UI_Shop::ActionFromShopToMainHome));

  Object& grid = Place(panel, "Goods", {0, kListTop}, {1080, Area::kHeight - kListTop});
  shop.page = grid;
  int index = 0;
  for (const Good& good : ShopGoods()) {
    UI_Shop_Goods& view = GoodsCard(grid, shop, good, index++, words);
    shop.goods.emplace_back(view);
    // An ad good sits in both lists, so work on the ad goods alone need not search all of them.
    if (view.goodsType == UI_Shop_Goods::GoodsType::AD) shop.adgoodsList.emplace_back(view);
  }

  Object& layer = popupLayer.Child("ShopPopup");
  RectTransform::Of(layer).Stretch();
  ui::Shade(layer);
  Object& sheet = ui::Sheet(layer, "Result", "");
  words.Bind(kFailureTitle, *sheet.Find("Title")->Get<Label>());
  Label& result = ui::Caption(sheet, "Message", "", Type::kBody);
  RectTransform::Of(result.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 180});
  result.color = Colors::kInk;
  // The sheet's message is left blank here. The shop writes it through resultTxt, and this button
  // closes the sheet again through ClosePopup.
  Button& ok = ui::PrimaryButton(sheet, "Close", "", Bind(shop, &UI_Shop::ClosePopup));
  words.Bind(kOk, *ok.Owner().Find("Text")->Get<Label>());
  layer.SetActive(false);
  shop.popup = layer;
  BuildHeroPage(panel, shop);
  UI_PurchasePopup& purchase = BuildPurchasePopup(popupLayer, words);
  // Once the hire popup has closed, the back button must lead out of the shop again instead of
  // acting on the popup. Without a back button there is nothing to restore and the call does
  // nothing.
  purchase.onClosed = [s = Ref<UI_Shop>(shop)] {
    if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*s, &UI_Shop::ActionFromShopToMainHome));
  };
  shop.purchasePopup = purchase;
  shop.resultTxt = result;
  // The shop starts closed. This comes after the pages and popups are connected, since switching
  // it may reach any of them.
  shop.Enable_Shop(false);

  // The two managers are checked separately, so a missing one does not keep the other from being
  // told about the screen.
  if (MainManager::Exists()) {
    MainManager& mm = MainManager::Instance();
    if (UIManager* registry = mm.uiManager.Get()) {
      registry->Register(UIManager::Slot::Shop, shop);
      registry->Register(UIManager::Slot::Purchase, purchase);
    }
    if (RewardedAdManager* ads = mm.rewardedAdManager.Get()) {
      // Both rewarded goods share one handler.
      for (int code : {RewardedAdManager::kGoldGood, RewardedAdManager::kFoodGood}) {
        ads->RegisterReward(code, Bind(shop, &UI_Shop::ADRewardStart));
      }
    }
  }
  return shop;
}

}  // namespace ember::content::heroes
