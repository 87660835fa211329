#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyScreens.h"

namespace ember {

class UmulObj;

/// The relics: a grid of every relic (the player's own, strongest first, or the whole dictionary), nine equip
/// slots whose passives reach the whole team, a detail panel to equip, unequip and upgrade, and the draw with
/// a ticket or gold. The server keeps the relics; every reply redraws the grid.
class UI_UmulPanel : public Behaviour<UI_UmulPanel>, public RelicScreen {
public:
  enum Word { kNoTicket = 10, kNoGold = 11, kNewDrawn = 23, kCopyDrawn = 24 };

  Ref<Object> umulBase, gachaPanel, gachaRstPanel, gachaFailPopup, PopupPanel, upgradePanel, NoticeText;
  Ref<Label> currTicket, currGold, gachaumulKind, gachaumulName, gachaumulOption, gachaFailTxt;
  Ref<Button> ticketGachaBtn, goldGachaBtn;
  Ref<Image> gachaumulImage, dictBtn, myRelicBtn;
  Ref<ScrollView> scrollRect;
  Ref<Object> umulDictionaryParent;
  Ref<UmulObj> cellTemplate;
  // The detail panel.
  Ref<Image> umulUpgradeImg;
  Ref<Label> umulNameTxt, umulLevelTxt, umuleffectTxt, umulCountTxt;
  Ref<Object> lvTxt, upgradeInfo;
  Ref<Button> umulMountBtn, umulUnmountBtn, umulUpgradeBtn;
  /// The two words on the equip button: its own, and why it is closed when every slot is taken.
  Ref<Object> equipText, slotsFullText;
  /// The upgrade button's words, and why it is closed: no spare copy, or the relic at its top level.
  Ref<Object> upgradeText, noSpareText, topLevelText;
  Ref<Object> ticketDrawText, noTicketsText;
  std::vector<Ref<Label>> updateString;
  bool isUmulMount = false;

  std::vector<Ref<UmulObj>> umulDictionary;
  std::vector<Ref<UmulObj>> umulMount;
  int mountCnt = 0;
  int viewState = 0;
  Ref<UmulObj> selectedUmul;
  bool gachaTicketPick = false, gachaGoldPick = false;
  std::function<const std::string&(int)> text;
  /// `onDrawn` plays the adventure page's flash over a drawn relic.
  std::function<void()> openPassivePanel, onClose, onDrawn;
  std::function<void(bool)> blockBars;

  void Start_UI_UmulPanel();
  void Enable_UmulPanel(bool isOn);
  void ActionEnable_UmulPanel();
  void ClickButton_MyRelic();
  void Reset_RelictoMyRelic();
  void ClickButton_RelicDict();
  void OpenDetail(UmulObj& cell);
  void UpgradePanelOnOff(bool isOn);
  void OffUpgradePanel();
  void UmulEquip();
  void PopupOnOff(bool isOn);
  void UmulUpgrade();
  void GachaPanelOnOff(bool isOn);
  void GetRelicTicket();
  void GetRelicGold();
  void SetVisible_GachaPopup(bool isOn);
  void GachaResultPanelOnOff(bool isOn);
  void ClickButton_Stat();

  void ClearEquipSlots() override;
  void BuildCollection() override;
  void ShowOwnedRelics(const api::TotalUmulInfo& relics) override;
  void RefreshView() override;
  void RefreshMostRelics(bool full) override;
  std::vector<RelicSlot> EquipSlots() const override;
  void ShowDrawResult(const std::string& code, bool copy) override;
  void ReselectRelic() override;
  void ClearPickFlags() override;

  void OnFirstFrame() override;

private:
  void CallRelicAPI(int actionType, int itemSeq);
  void SortCells(std::vector<UmulObj*> cells);
  void SetBack(std::function<void()> action);
  void Fail(int word);
  void ShowTicketButton(bool live);  // closed, saying so, without a ticket
  /// The gold beside the gold draw's price, grouped as the lobby writes amounts.
  void ShowGold(int gold);
};

}  // namespace ember
