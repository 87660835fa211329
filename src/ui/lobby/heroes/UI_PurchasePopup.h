#pragma once

#include <functional>
#include <string>

#include "data/GameRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/ReplyScreens.h"

namespace ember {

/// The pop-up that sells one hero of the shop's list for gold: portrait, stats, skill and price. Buying sends
/// the purchase and closes at once; the server's reply brings the new hero and the gold.
class UI_PurchasePopup : public Behaviour<UI_PurchasePopup>, public PurchaseScreen {
public:
  /// What the pop-up sells; the shop sets only "Character".
  std::string purchasingItem;
  std::string purchasingCharNum;
  Ref<Object> all_PurchasePopupPanel, popups, popup, popupChar;
  Ref<Label> text_ChrName, text_ChrStat, text_ChrSkill, text_ChrPrice;
  Ref<Image> image_Chr;
  Ref<Button> button_Buy;
  /// Says why the buy button does not press.
  Ref<Object> text_NoGold;
  /// The shop takes the back key again.
  std::function<void()> onClosed;

  void Init_UI_PutchasePopup();
  void Enable_PurchasePopup(bool isOn);
  void SetCharInfo(const CharacterInfo& charInfo);
  void View_UI_PutchasePopup();
  void ClickButton_Purchase();
  void ClickButton_Cancel();
  /// After a hero is bought or drawn: the menu bar's level and gold are drawn again.
  void PurchaseCharacter() override;
};

}  // namespace ember
