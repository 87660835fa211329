#include "ui/lobby/heroes/UI_Shop_Goods.h"

#include "core/MainManager.h"
#include "engine/scene/Object.h"
#include "engine/util/Numbers.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/UI_Shop.h"

namespace ember {

bool UI_Shop_Goods::Resting() const { return coolTimeIcon && coolTimeIcon->ActiveSelf(); }

void UI_Shop_Goods::OnClick_BuyGoods() {
  lobby::ClickSound();
  if (Resting() || !uI_Shop) return;
  if (goodsCode == "423" && ParseInt(MainManager::Instance().records().userInfo.goldPoint) < UI_Shop::kFoodCrateGold) {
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

void UI_Shop_Goods::SetPrice(const std::string& text) {
  if (text_Price) text_Price->SetText(text);
}

void UI_Shop_Goods::SetAmount(const std::string& text) {
  if (text_Amount) text_Amount->SetText(text);
}

}  // namespace ember
