#pragma once

#include <string>

#include "data/ShopContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ember {

class UI_Shop;

/// One goods of the shop: bought for gold, or given for a watched ad and then resting for its cool-down,
/// which covers the button with the time left.
class UI_Shop_Goods : public Behaviour<UI_Shop_Goods>, public ShopGoodsView {
public:
  enum class GoodsType { AD = 0, ByGold = 1 };

  Ref<UI_Shop> uI_Shop;
  GoodsType goodsType = GoodsType::ByGold;
  std::string goodsCode;
  Ref<Label> text_Amount, text_Price;
  Ref<Object> coolTimeIcon;
  /// Closed while the good rests, as the cover over it shows.
  Ref<Button> buyButton;
  Ref<Label> coolTimeTxt;

  void OnClick_BuyGoods();
  bool Resting() const;

  const std::string& GoodsCode() const override { return goodsCode; }
  void SetGoldAmount(const std::string& text) override { SetAmount(text); }
  void SetCharTicketAmount(const std::string& text) override { SetAmount(text); }
  void SetRelicTicketAmount(const std::string& text) override { SetAmount(text); }
  void SetFoodAmount(const std::string& text) override { SetAmount(text); }
  void SetPrice(const std::string& text) override;

private:
  /// Whether the catalogue prices this good in gold above what the player holds: the server would refuse it,
  /// so the player is told of the gold at once instead.
  bool GoldShort() const;
  void SetAmount(const std::string& text);
};

}  // namespace ember
