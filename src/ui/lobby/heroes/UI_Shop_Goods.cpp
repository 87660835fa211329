/*
 * Handles a tap on one of the shop's goods and writes its labels. A tap is dropped while the good
 * rests, answered with a message when gold is short, and otherwise passed to UI_Shop as a gold or
 * an ad purchase.
 */
#include "ui/lobby/heroes/UI_Shop_Goods.h"

#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "data/PackedList.h"
#include "engine/scene/Object.h"
#include "engine/util/Numbers.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/UI_Shop.h"

namespace ember {

bool UI_Shop_Goods::Resting() const { return coolTimeIcon && coolTimeIcon->ActiveSelf(); }

void UI_Shop_Goods::OnClick_BuyGoods() {
  lobby::ClickSound();
  if (Resting() || !uI_Shop) return;
  if (GoldShort()) {
    lobby::ShowMessage(6);
    return;
  }
  if (goodsType == GoodsType::ByGold) {
    uI_Shop->PopupBuyConfirm(goodsCode, "4011");
  } else {
    uI_Shop->PopupBuyConfirm_AD(goodsCode, "3011");
  }
  lobby::TutorialCallAt(8);
}

bool UI_Shop_Goods::GoldShort() const {
  MainManager& mm = MainManager::Instance();
  const int gold = ParseInt(mm.records().userInfo.goldPoint);
  // Only a product with this code and a gold price counts: at a price of 500, holding 300 is short
  // and holding 500 is not. With no such product the answer is false, and the purchase goes on to
  // the server.
  for (const ProductInfo& product : mm.tables->shopContainer.productList)
    if (product.productCode == goodsCode && product.productPrice.itemType == InProduct::ItemType::gold)
      return gold < ParseInt(product.productPrice.amount);
  return false;
}

namespace {

/// The catalogue's bare amounts grouped as the lobby writes numbers; words (the free price) stay as they are.
std::string ForPlayers(const std::string& text) {
  return packed::IsInt(text) ? LevelMain::GoldText(ParseInt(text)) : text;
}

}  // namespace

void UI_Shop_Goods::SetPrice(const std::string& text) {
  if (text_Price) text_Price->SetText(ForPlayers(text));
}

void UI_Shop_Goods::SetAmount(const std::string& text) {
  if (text_Amount) text_Amount->SetText(ForPlayers(text));
}

}  // namespace ember
