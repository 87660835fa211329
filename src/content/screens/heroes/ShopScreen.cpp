#include <fstream>

#include <nlohmann/json.hpp>

#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "core/RewardedAdManager.h"
#include "core/UIManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_Shop.h"
#include "ui/lobby/heroes/UI_Shop_Goods.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

enum Word { kTitle, kClose, kWatchAd, kFailure, kOk, kFree, kFailureTitle, kForGold, kForAd, kFirstName = 10 };

struct Good {
  int code = 0;
  int contentCode = 0;
  int amount = 0;
  int priceCode = 0;
  int price = 0;
};

std::vector<Good> ShopGoods() {
  std::vector<Good> goods;
  const platform::Files* files = Services::Get().files;
  std::ifstream in((files ? files->Assets() : platform::Files::FindAssets()) / "tables" / "shop.json");
  const auto table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.contains("goods")) {
    platform::Log::Error("tables/shop.json: no goods");
    return goods;
  }
  for (const auto& row : table["goods"]) {
    Good good{.code = row.at("code").get<int>()};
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

const char* IconOf(int itemCode) {
  switch (itemCode) {
    case 1: return "icon_coin";
    case 11: return "icon_food";
    case 22: return "icon_ticket";
    case 32: return "icon_relic";
    default: return "icon_shop";
  }
}

UI_Shop_Goods& GoodsCard(Object& grid, UI_Shop& shop, const Good& good, int index, ScreenWords& words) {
  constexpr float kWidth = 500, kHeight = 400;
  const glm::vec2 at{Space::kLarge + float(index % 2) * (kWidth + Space::kMedium),
                     float(index / 2) * (kHeight + Space::kMedium)};
  Object& card = Place(grid, "Goods_" + std::to_string(good.code), at, {kWidth, kHeight});
  card.Add<Image>(UiTheme::Art::kPaper);
  UI_Shop_Goods& view = card.Add<UI_Shop_Goods>();
  view.uI_Shop = shop;
  view.goodsCode = std::to_string(good.code);
  view.goodsType = good.priceCode == 0 ? UI_Shop_Goods::GoodsType::AD : UI_Shop_Goods::GoodsType::ByGold;

  Label& name = ui::Caption(card, "Name", "", Type::kBody);
  RectTransform::Of(name.Owner()).Anchor({0.5f, 0}, {kWidth - 32, 64}, {0, 16});
  name.color = Colors::kInk;
  name.minFontSize = 28;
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
  RectTransform::Of(price.Owner()).Anchor({0.5f, 0.5f}, {kWidth - 200, 64}, {36, 0});
  Image& priceIcon = ui::Picture(buy.Owner(), "PriceIcon", ad ? "icon_video" : "icon_coin", {64, 64});
  RectTransform::Of(priceIcon.Owner()).Anchor({0, 0.5f}, {64, 64}, {32, 0});
  priceIcon.raycastTarget = false;
  if (ad) {
    words.Bind(kWatchAd, price);
  } else {
    price.SetText(LevelMain::GoldText(good.price));
  }
  view.text_Price = price;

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
  cover.SetActive(false);
  view.coolTimeIcon = cover;
  view.coolTimeTxt = left;
  return view;
}

}  // namespace

UI_Shop& BuildShopScreen(Object& canvas, Object& popupLayer) {
  Object& root = ui::Screen(canvas, "ShopScreen");
  UI_Shop& shop = root.Add<UI_Shop>();
  Object& panel = ScreenPanel(root, "All_ShopPanel");
  auto& words = panel.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_shop.json");
  shop.all_ShopPanel = panel;
  shop.text = [texts = Ref<ScreenWords>(words)](int number) -> const std::string& { return texts->Text(number); };

  Object& header = Place(panel, "Header", {0, 0}, {1080, 160});
  header.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  Label& title = Words(header, "Title", Type::kTitle);
  RectTransform::Of(title.Owner()).Anchor({0, 0.5f}, {600, 80}, {Space::kLarge, 0});
  title.horizontal = Label::Align::Start;
  words.Bind(kTitle, title);
  // The gold counter opens the shop without a tab of its own, so the shop closes itself.
  Button& close = ui::IconButton(header, "Close", "icon_close", Bind(shop, &UI_Shop::ActionFromShopToMainHome));
  RectTransform::Of(close.Owner()).Anchor({1, 0.5f}, {Space::kIconButton, Space::kIconButton}, {-Space::kLarge, 0});

  Object& grid = Place(panel, "Goods", {0, 184}, {1080, Area::kHeight - 184});
  int index = 0;
  for (const Good& good : ShopGoods()) {
    UI_Shop_Goods& view = GoodsCard(grid, shop, good, index++, words);
    shop.goods.emplace_back(view);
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
  Button& ok = ui::PrimaryButton(sheet, "Close", "", Bind(shop, &UI_Shop::ClosePopup));
  words.Bind(kOk, *ok.Owner().Find("Text")->Get<Label>());
  layer.SetActive(false);
  shop.popup = layer;
  shop.resultTxt = result;
  shop.Enable_Shop(false);

  if (MainManager::Exists()) {
    MainManager& mm = MainManager::Instance();
    if (UIManager* registry = mm.uiManager.Get()) registry->Register(UIManager::Slot::Shop, shop);
    if (RewardedAdManager* ads = mm.rewardedAdManager.Get()) {
      for (int code : {RewardedAdManager::kGoldGood, RewardedAdManager::kFoodGood}) {
        ads->RegisterReward(code, Bind(shop, &UI_Shop::ADRewardStart));
      }
    }
  }
  return shop;
}

}  // namespace ember::content::heroes
