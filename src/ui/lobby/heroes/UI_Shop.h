#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "net/ApiCallData.h"
#include "net/ReplyScreens.h"

namespace ember {

class Character_Btn;
class ScrollView;
class UI_PurchasePopup;
class UI_Shop_Goods;

/// The shop: goods for gold, goods for a watched ad that then rest for a cool-down kept across app starts, and
/// a page of heroes sold for gold through the purchase pop-up. It sends its purchases with a request of its own and
/// counts one only when the server says so; the user record is then fetched again through the shared client.
class UI_Shop : public Behaviour<UI_Shop>, public ShopScreen {
public:
  static constexpr int kFailureText = 3;
  static constexpr int kFreeText = 5;

  Ref<Object> all_ShopPanel;
  /// The goods' page and the heroes' page, with their tabs.
  Ref<Object> page, characterPage;
  Ref<Button> goodsTab, characterTab;
  Ref<Object> characterContent;
  Ref<ScrollView> characterScroll;
  /// The hidden entry that every hero of the list copies.
  Ref<Character_Btn> Item_instance;
  std::vector<Ref<Character_Btn>> characterBtns;
  std::string tierFrames[4];
  Ref<UI_PurchasePopup> purchasePopup;
  /// The shop's pop-up layer, which is the result pop-up itself.
  Ref<Object> popup;
  Ref<Label> resultTxt;
  std::vector<Ref<UI_Shop_Goods>> goods;
  /// The ad goods: "421", then "422".
  std::vector<Ref<UI_Shop_Goods>> adgoodsList;
  std::function<const std::string&(int)> text;
  std::function<void()> goHome;
  std::function<void(bool)> blockBars;
  /// Coins fly from the first ad goods to the gold counter.
  std::function<void()> coinFlight;
  bool bMovieCheck = false;
  /// The shop's own record: only the operation, the action, the values and the sender are used.
  api::ApiCallData apiCallData;

  void Init_UI_Shop();
  void Enable_Shop(bool isOn);
  void Start_UI_Shop();
  void ActionFromShopToMainHome();
  void ClosePopup();
  void CheckMovieCoolTime();
  void PopupBuyConfirm(const std::string& goodsCode, const std::string& actionType);
  void PopupBuyConfirm_AD(const std::string& goodsCode, const std::string& actionType);
  void ADRewardStart();
  void FailedPurchase();
  /// The catalogue's amounts and prices on the goods.
  void SetShopData();

  void ClickButton_Goods();
  void ClickButton_CharacterShop();
  void ClickItem_Character(Character_Btn& button);
  /// Builds the heroes' page from the hero table, once it is there.
  void Init_CharacterShopList();

  void RefreshPackageBtn() override;
  void RebuildCharacterList() override { Init_CharacterShopList(); }

  int CoolDownOf(const std::string& goodsCode) const;

private:
  void Fill(const std::string& goodsCode, const std::string& actionType);
  /// Refreshes every cover; true while some good still rests.
  bool ShowCoolDowns(bool clearEnded);
  Routine CallShopAPI();
};

}  // namespace ember
