/*
 * Runs the shop panel: its two pages, the rest periods of the ad goods and the purchase request.
 * Both ways of buying first put the request in apiCallData through Fill; a gold purchase is sent
 * at once, while an ad purchase waits there until ADRewardStart. CallShopAPI posts a copy, and
 * when the server grants it, fetches the user record again. The time left on an ad good is worked
 * out afresh from the stored start on each check, and a repeating call redraws the covers until
 * none is left.
 */
#include "ui/lobby/heroes/UI_Shop.h"

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "core/RewardedAdManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSignal.h"
#include "engine/util/Numbers.h"
#include "net/ApiTransport.h"
#include "net/CallApiManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ui/lobby/heroes/Character_Btn.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/ShopRules.h"
#include "ui/lobby/heroes/UI_PurchasePopup.h"
#include "ui/lobby/heroes/UI_Shop_Goods.h"

namespace ember {

namespace {

// Takes the time from the wall clock service when one is set and from the system clock otherwise,
// so cool-downs can be worked out without the service.
std::chrono::system_clock::time_point Now() {
  const platform::Clock* clock = Services::Get().wallClock;
  return clock ? clock->Now() : std::chrono::system_clock::now();
}

}  // namespace

void UI_Shop::Init_UI_Shop() {
  Enable_Shop(false);
  SetShopData();
}

void UI_Shop::SetShopData() {
  std::vector<ShopGoodsView*> views;
  for (const Ref<UI_Shop_Goods>& good : goods) views.push_back(good.Get());
  static const std::string kNone;
  // Without a text function the free label is passed as an empty string, because calling an unset
  // std::function throws.
  MainManager::Instance().tables->shopContainer.SetShopData(views, text ? text(kFreeText) : kNone);
}

void UI_Shop::Enable_Shop(bool isOn) {
  if (all_ShopPanel) all_ShopPanel->SetActive(isOn);
  if (popup) popup->SetActive(false);
  // The purchase pop-up is closed along with the shop but left alone on opening.
  if (!isOn && purchasePopup) purchasePopup->Enable_PurchasePopup(false);
}

void UI_Shop::ClickButton_Goods() {
  lobby::ClickSound();
  if (page) page->SetActive(true);
  if (characterPage) characterPage->SetActive(false);
  if (goodsTab) goodsTab->SetInteractable(false);
  if (characterTab) characterTab->SetInteractable(true);
}

void UI_Shop::ClickButton_CharacterShop() {
  lobby::ClickSound();
  // Does nothing once the list exists, so the entries are built on the first visit that finds the
  // hero table filled.
  Init_CharacterShopList();
  if (page) page->SetActive(false);
  if (characterPage) characterPage->SetActive(true);
  if (goodsTab) goodsTab->SetInteractable(true);
  if (characterTab) characterTab->SetInteractable(false);
  // The names follow the language, which may have changed since the list was made.
  const DataContainer& data = MainManager::Instance().dataContainer();
  for (const Ref<Character_Btn>& button : characterBtns) {
    const CharacterInfo* row = data.FindCharacterInfo(button->chrNum);
    if (row && button->chrName) button->chrName->SetText(row->chrName);
  }
  if (characterScroll) characterScroll->ScrollToTop();
}

void UI_Shop::Init_CharacterShopList() {
  // An empty hero table leaves characterBtns empty too, so a later call, such as
  // RebuildCharacterList, can still build the page.
  if (!characterBtns.empty() || !Item_instance || !characterContent) return;
  const DataContainer& data = MainManager::Instance().dataContainer();
  if (data.characterInfoList.empty()) return;
  // The template is on while it is copied and goes back to hidden after the loop.
  Item_instance->Owner().SetActive(true);
  for (const CharacterInfo& row : data.characterInfoList) {
    Object& copy = GetWorld().Instantiate(Item_instance->Owner(), characterContent.Get());
    copy.SetName(row.objName);
    Character_Btn& button = *copy.Get<Character_Btn>();
    button.chrNum = row.chrNum;
    button.objName = row.objName;
    if (button.chrName) button.chrName->SetText(row.chrName);
    if (button.image) button.image->sprite = row.chrSprite + "_portrait";
    if (button.price) button.price->SetText(LevelMain::GoldText(ParseInt(row.chrPrice)));
    const int tier = ParseInt(row.tier);
    // The tier picks both the frame and the stars: tier 3 takes tierFrames[2] and lights stars 0
    // to 2. A tier outside 1 to 4 keeps what the template shows, which also keeps the index within
    // the array.
    if (tier >= 1 && tier <= 4) {
      if (button.frame) button.frame->sprite = tierFrames[tier - 1];
      for (int star = 0; star < 4; ++star) {
        if (button.stars[star]) button.stars[star]->SetActive(star < tier);
      }
    }
    button.onClick = [self = Ref<UI_Shop>(this)](Character_Btn& b) { self->ClickItem_Character(b); };
    characterBtns.emplace_back(button);
  }
  Item_instance->Owner().SetActive(false);
}

void UI_Shop::ClickItem_Character(Character_Btn& button) {
  lobby::ClickSound();
  const CharacterInfo* row = MainManager::Instance().dataContainer().FindCharacterInfo(button.chrNum);
  if (!row || !purchasePopup) return;
  purchasePopup->purchasingItem = "Character";
  purchasePopup->SetCharInfo(*row);
  purchasePopup->View_UI_PutchasePopup();
}

void UI_Shop::Start_UI_Shop() {
  BackButton* back = lobby::Back();
  if (back) back->mainState = BackButton::MainState::Shop;
  Enable_Shop(true);
  // The shop opens on the goods, whichever page was showing when it was left.
  if (page) page->SetActive(true);
  if (characterPage) characterPage->SetActive(false);
  if (goodsTab) goodsTab->SetInteractable(false);
  if (characterTab) characterTab->SetInteractable(true);
  RefreshPackageBtn();
  if (back) back->SetActionBackButton(Bind(*this, &UI_Shop::ActionFromShopToMainHome));
}

void UI_Shop::ActionFromShopToMainHome() {
  if (goHome) goHome();
}

// The length of the rest comes from MainManager; a code other than these two has a cool-down of 0.
int UI_Shop::CoolDownOf(const std::string& goodsCode) const {
  const MainManager& mm = MainManager::Instance();
  if (goodsCode == "421") return mm.iADGoldCooltime;
  if (goodsCode == "422") return mm.iADMeatCooltime;
  return 0;
}

// Goes through the whole list even after finding a good that still rests, since each button and
// cover has to be set. UI_Shop_Goods::Resting reads the cover set here, so the cover is state as
// well as display.
bool UI_Shop::ShowCoolDowns(bool clearEnded) {
  platform::Preferences* store = Services::Get().preferences;
  bool resting = false;
  for (const Ref<UI_Shop_Goods>& good : adgoodsList) {
    const std::string key = prefs::AdCoolTimeKey(good->goodsCode);
    const std::string stored = store ? store->GetString(key) : "";
    const auto left = shop::RemainingCoolDown(stored, Now(), CoolDownOf(good->goodsCode));
    if (good->buyButton) good->buyButton->SetInteractable(!left);
    if (left) {
      if (good->coolTimeTxt) good->coolTimeTxt->SetText(MainManager::GetStringFromSec(*left));
      if (good->coolTimeIcon) good->coolTimeIcon->SetActive(true);
      resting = true;
      continue;
    }
    if (good->coolTimeIcon) good->coolTimeIcon->SetActive(false);
    // An ended cool-down, or one that does not read, is no cool-down: the stored start goes.
    if (store && clearEnded && !stored.empty()) store->SetString(key, "");
  }
  return resting;
}

void UI_Shop::RefreshPackageBtn() {
  bMovieCheck = ShowCoolDowns(true);
  if (bMovieCheck) {
    // The earlier repeat is dropped first, otherwise each refresh would leave one more check
    // running.
    CancelInvoke("CheckMovieCoolTime");
    InvokeRepeating("CheckMovieCoolTime", 0, 1, [self = Ref<UI_Shop>(this)] { self->CheckMovieCoolTime(); });
  }
}

void UI_Shop::CheckMovieCoolTime() {
  bMovieCheck = ShowCoolDowns(true);
  // The check ends itself once the last cool-down is over.
  if (!bMovieCheck) CancelInvoke("CheckMovieCoolTime");
}

// The record holds one purchase at a time, and filling it replaces whatever was there.
void UI_Shop::Fill(const std::string& goodsCode, const std::string& actionType) {
  CancelInvoke();
  apiCallData = {};
  apiCallData.apiType = "SetServerUpdate";
  apiCallData.actionType = actionType;
  apiCallData.value1 = goodsCode;
  apiCallData.value2 = apiCallData.value3 = apiCallData.value4 = apiCallData.value5 = apiCallData.value6 = "0";
  apiCallData.senderName = "";
}

void UI_Shop::PopupBuyConfirm(const std::string& goodsCode, const std::string& actionType) {
  Fill(goodsCode, actionType);
  Start(CallShopAPI());
}

// Nothing is sent here: the filled record stays in apiCallData while the ad is shown, and
// ADRewardStart sends it.
void UI_Shop::PopupBuyConfirm_AD(const std::string& goodsCode, const std::string& actionType) {
  Fill(goodsCode, actionType);
  RewardedAdManager* ads = MainManager::Instance().rewardedAdManager.Get();
  if (ads) ads->OnBtnViewAdClicked(ParseInt(goodsCode));
}

void UI_Shop::ADRewardStart() { Start(CallShopAPI()); }

Routine UI_Shop::CallShopAPI() {
  MainManager& mm = MainManager::Instance();
  CallApiManager* api = mm.callApiManager.Get();
  if (!api) co_return;
  // Works on a copy, because apiCallData may be filled for another purchase while this one waits
  // for its reply.
  const api::ApiCallData sent = apiCallData;
  // The shared pointer stays in the coroutine for the whole wait, so the plain pointer used by the
  // condition remains valid.
  std::shared_ptr<HttpExchange> exchange = api->PostEnvelope(sent);
  HttpExchange* reply = exchange.get();
  co_await Until([reply] { return reply->done; });
  CancelInvoke();
  switch (shop::ReadPurchase(reply->outcome, reply->text)) {
    case shop::Purchase::ConnectionLost: mm.PopupAlert(2, "0"); co_return;
    case shop::Purchase::Refused:
      platform::Log::Info("상품 구매 실패 Code - {}", sent.value1);
      FailedPurchase();
      co_return;
    case shop::Purchase::Granted: break;
  }
  platform::Log::Info("상품 구매를 완료 Code - {}", sent.value1);
  // "3011" is the action of the ad goods, so the cool-down check starts as soon as such a purchase
  // is granted.
  if (sent.actionType == "3011") {
    InvokeRepeating("CheckMovieCoolTime", 0, 1, [self = Ref<UI_Shop>(this)] { self->CheckMovieCoolTime(); });
  }
  if (sent.value1 == "421" && coinFlight) coinFlight();
  // The shop does not add or subtract anything itself; the new amounts come with the user record
  // requested here.
  api::ApiCallData& next = lobby::Request();
  next.apiType = "GetUserInfo";
  next.actionType = "";
  next.senderName = "AfterPurchase";
  Start(api->CallAPI());
}

void UI_Shop::FailedPurchase() {
  if (popup) popup->SetActive(true);
  if (resultTxt && text) resultTxt->SetText(text(kFailureText));
  if (blockBars) blockBars(true);
  // While the result is open the back key closes it instead of leaving the shop, and ClosePopup
  // gives the key its former action back.
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*this, &UI_Shop::ClosePopup));
}

void UI_Shop::ClosePopup() {
  lobby::ClickSound();
  if (popup) popup->SetActive(false);
  if (blockBars) blockBars(false);
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*this, &UI_Shop::ActionFromShopToMainHome));
}

}  // namespace ember
