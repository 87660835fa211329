/*
 * Shows one item for sale, sends the purchase of a hero and closes without waiting for the reply.
 * purchasingItem picks the layout and decides whether a request goes out, while SetCharInfo fills
 * in the hero and remembers its number, so both must be set before the buy button is pressed.
 * Buying and cancelling both end in onClosed, which lets the opener take the back key again.
 */
#include "ui/lobby/heroes/UI_PurchasePopup.h"

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "engine/scene/Object.h"
#include "engine/util/Numbers.h"
#include "platform/Log.h"
#include "ui/lobby/heroes/LobbyCalls.h"

namespace ember {

namespace {

std::string Grouped(const std::string& number) { return LevelMain::GoldText(ParseInt(number)); }

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UI_PurchasePopup::Init_UI_PutchasePopup() { Enable_PurchasePopup(false); }

void UI_PurchasePopup::Enable_PurchasePopup(bool isOn) {
  Show(all_PurchasePopupPanel, isOn);
  Show(popups, isOn);
}

void UI_PurchasePopup::SetCharInfo(const CharacterInfo& charInfo) {
  if (text_ChrName) text_ChrName->SetText(charInfo.chrName);
  if (image_Chr) image_Chr->sprite = charInfo.chrSprite.empty() ? "" : charInfo.chrSprite + "_portrait";
  if (text_ChrStat) {
    // Attack, defense and life share one label, a line each, in this order.
    text_ChrStat->SetText(Grouped(charInfo.stat_Attack) + "\n" + Grouped(charInfo.stat_Defense) + "\n" +
                          Grouped(charInfo.stat_Life));
  }
  if (text_ChrSkill) {
    text_ChrSkill->SetText(
        MainManager::Instance().tables->skillContainer.GetSkillTip(charInfo.skillNum, charInfo.skillStat));
  }
  if (text_ChrPrice) text_ChrPrice->SetText(Grouped(charInfo.chrPrice));
  purchasingCharNum = charInfo.chrNum;
  const std::string& gold = MainManager::Instance().records().userInfo.goldPoint;
  // Gold equal to the price is enough: with a price of 500, 500 gold opens the button, while 499
  // closes it and shows text_NoGold.
  const bool affordable = ParseInt(gold) >= ParseInt(charInfo.chrPrice);
  if (button_Buy) button_Buy->SetInteractable(affordable);
  Show(text_NoGold, !affordable);
}

void UI_PurchasePopup::View_UI_PutchasePopup() {
  Enable_PurchasePopup(true);
  // An item outside these four names leaves both inner pop-ups as they were.
  if (purchasingItem == "Gold" || purchasingItem == "Food" || purchasingItem == "Ad") {
    Show(popup, true);
    Show(popupChar, false);
  } else if (purchasingItem == "Character") {
    Show(popup, false);
    Show(popupChar, true);
  }
  if (BackButton* back = lobby::Back()) {
    back->SetActionBackButton([self = Ref<UI_PurchasePopup>(this)] { self->ClickButton_Cancel(); });
  }
}

void UI_PurchasePopup::ClickButton_Purchase() {
  lobby::ClickSound();
  if (purchasingItem == "Character") {
    api::ApiCallData& request = lobby::Request();
    request.apiType = "SetCharacter";
    request.actionType = "1";
    request.charSeq = "0";
    request.charType = purchasingCharNum;
    lobby::Send(*this);
    // The number is used up by the request, so SetCharInfo must run again before the next
    // purchase.
    purchasingCharNum.clear();
  }
  platform::Log::Info("{} 구매완료", purchasingItem);
  // Closes for every item, though a request is sent for a hero only.
  Enable_PurchasePopup(false);
  if (onClosed) onClosed();
}

void UI_PurchasePopup::ClickButton_Cancel() {
  lobby::ClickSound();
  Enable_PurchasePopup(false);
  if (onClosed) onClosed();
}

void UI_PurchasePopup::PurchaseCharacter() { lobby::ResetGold(); }

}  // namespace ember
