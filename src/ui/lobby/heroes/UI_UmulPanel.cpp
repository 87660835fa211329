/*
 * Runs the relic screen: a grid of relic cells, a row of equip slots, a detail panel and the draw
 * with a ticket or gold. Player actions become numbered requests through CallRelicAPI, and the
 * reply side comes back in through the overridden methods, which refill cells and slots. Those
 * need an order: BuildCollection makes the cells, ClearEquipSlots resets the slots and mountCnt,
 * and then ShowOwnedRelics can match rows to cells and fill slots from the first. viewState picks
 * the grid that RefreshView draws and the form OpenDetail takes, and selectedUmul carries the
 * opened relic to the equip and upgrade buttons. Each panel sets the back key's action as it
 * opens, so the code that closes it has to set the outer action again.
 */
#include "ui/lobby/heroes/UI_UmulPanel.h"

#include <algorithm>

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "engine/util/Numbers.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/RelicRules.h"
#include "ui/lobby/heroes/UmulObj.h"

namespace ember {

namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Serves both as the frame of a cell with nothing to show in the player's own view and as the
// unowned colour of the lowest grade.
constexpr platform::Color kEmptyFrame{0.18039216f, 0.16470589f, 0.21176471f, 1};

// Grades are compared as text, so whatever is not "2", "3" or "4", an empty grade included, takes
// the last pair of colours. For example, grade "4" gives bright gold when owned and a gold of half
// that strength when not.
platform::Color GradeColor(const std::string& grade, bool owned) {
  if (grade == "4")
    return owned ? platform::Color{1, 0.7411765f, 0.22745098f, 1}
                 : platform::Color{0.5019608f, 0.37254903f, 0.11372549f, 1};
  if (grade == "3")
    return owned ? platform::Color{0.6431373f, 0.11764706f, 0.47843137f, 1}
                 : platform::Color{0.32156864f, 0.05882353f, 0.23921569f, 1};
  if (grade == "2")
    return owned ? platform::Color{0.21568628f, 0.5294118f, 0.74509805f, 1}
                 : platform::Color{0.10980392f, 0.26666668f, 0.37254903f, 1};
  return owned ? platform::Color{0.47058824f, 0.47058824f, 0.5882353f, 1} : kEmptyFrame;
}

// Skips an unset reference, so a layout may leave out optional pieces without each caller testing
// for them.
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Slots start closed and without an icon, and ShowOwnedRelics opens them one by one. Entries of
// umulMount are used without a null test, so each of them must be set.
void UI_UmulPanel::OnFirstFrame() {
  for (const Ref<UmulObj>& slot : umulMount) {
    if (Button* button = slot->Owner().Get<Button>()) button->SetInteractable(false);
    if (slot->umulIconBtn) slot->umulIconBtn->Owner().SetActive(false);
  }
  for (const Ref<Object>& panel : {upgradePanel, gachaPanel, gachaRstPanel, PopupPanel, gachaFailPopup})
    Show(panel, false);
}

void UI_UmulPanel::Start_UI_UmulPanel() {
  Enable_UmulPanel(true);
  // Draws from the records already held, so the grid has content before the request below is
  // answered.
  RefreshView();
  CallRelicAPI(1, 0);
}

void UI_UmulPanel::Enable_UmulPanel(bool isOn) {
  Show(umulBase, isOn);
  // Only showing sets the back key. On hiding, onClose is the owner's chance to give it a new
  // action.
  if (isOn) SetBack(Bind(*this, &UI_UmulPanel::ActionEnable_UmulPanel));
}

void UI_UmulPanel::ActionEnable_UmulPanel() {
  lobby::ClickSound();
  // The inner panels are closed too, or one left open would reappear with the screen the next
  // time.
  for (const Ref<Object>& panel : {upgradePanel, gachaPanel, gachaRstPanel, PopupPanel, gachaFailPopup})
    Show(panel, false);
  Enable_UmulPanel(false);
  if (onClose) onClose();
}

void UI_UmulPanel::ClickButton_MyRelic() {
  lobby::ClickSound();
  Reset_RelictoMyRelic();
}

void UI_UmulPanel::Reset_RelictoMyRelic() {
  if (scrollRect) scrollRect->ScrollToTop();
  if (dictBtn) dictBtn->color = kGrey;
  if (myRelicBtn) myRelicBtn->color = platform::Color::White();
  viewState = 0;
  // Shown first and hidden again by the first relic found, so the notice stays only when the grid
  // has nothing to list, which includes a player whose relics are all equipped.
  Show(NoticeText, true);
  std::vector<UmulObj*> shown, hidden;
  for (const Ref<UmulObj>& cell : umulDictionary) {
    // An equipped relic is already on view in a slot, so here its cell turns into an empty frame,
    // although isUserGet is true.
    const bool mine = cell->isUserGet && cell->umulData.itemSlot != 1;
    if (cell->umulBtn) cell->umulBtn->color = mine ? GradeColor(cell->umulData.itemGrade, true) : kEmptyFrame;
    if (cell->umulIconBtn) {
      cell->umulIconBtn->Owner().SetActive(mine);
      cell->umulIconBtn->color = platform::Color::White();
    }
    // The count includes the relic itself, so only a count of 2 or more means a spare copy.
    Show(cell->itemUpgradeIcon, mine && cell->Count() > 1);
    Show(cell->itemLvText, mine);
    if (!mine) {
      hidden.push_back(cell.Get());
      continue;
    }
    Show(NoticeText, false);
    shown.push_back(cell.Get());
  }
  SortCells(shown);
  // The empty frames follow the player's relics.
  for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->Owner().SetSiblingIndex(int(shown.size() + i));
}

// Lists the whole dictionary, equipped relics included. Ownership shows only in the colours of
// frame and icon, and the level and upgrade marks are hidden for every cell.
void UI_UmulPanel::ClickButton_RelicDict() {
  if (scrollRect) scrollRect->ScrollToTop();
  lobby::ClickSound();
  if (dictBtn) dictBtn->color = platform::Color::White();
  if (myRelicBtn) myRelicBtn->color = kGrey;
  viewState = 1;
  Show(NoticeText, false);
  std::vector<UmulObj*> all;
  for (const Ref<UmulObj>& cell : umulDictionary) {
    if (cell->umulBtn) cell->umulBtn->color = GradeColor(cell->umulData.itemGrade, cell->isUserGet);
    if (cell->umulIconBtn) {
      cell->umulIconBtn->color = cell->isUserGet ? platform::Color::White() : kGrey;
      cell->umulIconBtn->Owner().SetActive(true);
    }
    Show(cell->itemUpgradeIcon, false);
    Show(cell->itemLvText, false);
    all.push_back(cell.Get());
  }
  SortCells(all);
}

// Moves only the scene objects: the vector is a copy, and umulDictionary keeps its table order.
// The stable sort leaves cells equal in grade and name in the order they came in.
void UI_UmulPanel::SortCells(std::vector<UmulObj*> cells) {
  std::stable_sort(cells.begin(), cells.end(), [](const UmulObj* a, const UmulObj* b) {
    return relic::RanksBefore({a->umulData.itemGrade, a->umulData.itemName},
                              {b->umulData.itemGrade, b->umulData.itemName});
  });
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->Owner().SetSiblingIndex(int(i));
}

// Takes a grid cell or an equip slot. A slot gets the owner's form with its buttons even while the
// dictionary is on view, whereas a grid cell follows viewState.
void UI_UmulPanel::OpenDetail(UmulObj& cell) {
  const bool slot = cell.mainSlot == UmulObj::MainSlot::MainSlot;
  const int level = cell.Level();
  const int copies = cell.Count();
  const auto lines = [&](bool byLevel) {
    for (size_t i = 0; i < updateString.size() && i < cell.allPassiveList.size(); ++i) {
      updateString[i]->SetText("Lv" + std::to_string(i + 1) + ". " + cell.allPassiveList[i]);
      // Reached levels in ink, the rest greyed, on the panel's paper.
      updateString[i]->color = !byLevel || int(i) < level ? UiTheme::Colors::kInk : kGrey;
    }
  };
  const auto common = [&] {
    // UmulEquip, UmulUpgrade and ReselectRelic act on this selection, so it is set only after the
    // caller's tests have passed.
    selectedUmul = cell;
    if (umulNameTxt) umulNameTxt->SetText(cell.umulData.itemName);
    if (umulLevelTxt) umulLevelTxt->SetText(std::to_string(level));
    // Shows spare copies, not the total: a count of 3 reads 2, and a count of 0 is held at 0
    // instead of reading -1.
    if (umulCountTxt) umulCountTxt->SetText(std::to_string(std::max(copies - 1, 0)));
    if (umulUpgradeImg)
      umulUpgradeImg->sprite =
          MainManager::Instance().tables->imageContainer.GetRelicImage(ParseInt(cell.umulData.itemCode));
  };
  if (viewState == 0 || slot) {
    // Leaves before anything is touched, so a tap on an unowned cell or an empty slot keeps the
    // earlier selection and opens nothing.
    if (!cell.isUserGet || cell.umulData.itemCode.empty()) return;
    common();
    Show(lvTxt, true);
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. The bounds test keeps
    // level 0, or a level past the list, from reading outside it.
    if (umuleffectTxt && level >= 1 && size_t(level) <= cell.allPassiveList.size())
      umuleffectTxt->SetText(cell.allPassiveList[size_t(level - 1)]);
    lines(true);
    // UmulEquip later reads this flag to choose between equipping and unequipping.
    isUmulMount = cell.umulData.itemSlot == 1;
    if (umulMountBtn) umulMountBtn->Owner().SetActive(!isUmulMount);
    const bool full = mountCnt >= relic::kSlots;
    if (umulMountBtn) umulMountBtn->SetInteractable(!full);
    Show(equipText, !full);
    Show(slotsFullText, full);
    if (umulUnmountBtn) umulUnmountBtn->Owner().SetActive(isUmulMount);
    Show(upgradeInfo, true);
    if (umulUpgradeBtn) {
      umulUpgradeBtn->Owner().SetActive(true);
      umulUpgradeBtn->SetInteractable(relic::CanUpgrade(level, copies));
    }
    const bool top = level >= relic::kMaxLevel;
    Show(upgradeText, relic::CanUpgrade(level, copies));
    Show(topLevelText, top);
    // The top level takes precedence, so a relic that can go no higher is not also said to lack
    // copies.
    Show(noSpareText, !top && !relic::CanUpgrade(level, copies));
  } else if (viewState == 1) {
    // Ownership is not tested here: an unowned relic can be read too, with its first-level passive
    // as the effect and no buttons to act on it.
    if (!cell.umulData.itemCode.empty()) {
      common();
      Show(lvTxt, false);
      if (umuleffectTxt && !cell.allPassiveList.empty()) umuleffectTxt->SetText(cell.allPassiveList[0]);
      lines(false);
      for (const Ref<Button>& button : {umulMountBtn, umulUnmountBtn, umulUpgradeBtn}) {
        if (button) button->Owner().SetActive(false);
      }
      Show(upgradeInfo, false);
    }
  } else {
    return;
  }
  UpgradePanelOnOff(true);
}

// Sets the back key only on opening. OffUpgradePanel and UmulEquip, which close the panel through
// here, restore the screen's own action themselves.
void UI_UmulPanel::UpgradePanelOnOff(bool isOn) {
  lobby::ClickSound();
  Show(upgradePanel, isOn);
  if (blockBars) blockBars(isOn);
  if (isOn) SetBack(Bind(*this, &UI_UmulPanel::OffUpgradePanel));
}

void UI_UmulPanel::OffUpgradePanel() {
  UpgradePanelOnOff(false);
  SetBack(Bind(*this, &UI_UmulPanel::ActionEnable_UmulPanel));
}

// Serves both the equip and the unequip button. It leaves mountCnt alone, since the slots are
// counted afresh when ShowOwnedRelics fills them.
void UI_UmulPanel::UmulEquip() {
  if (selectedUmul && mountCnt < relic::kSlots && !isUmulMount) {
    CallRelicAPI(2, selectedUmul->umulData.itemSeq);
    UpgradePanelOnOff(false);
  } else if (selectedUmul && mountCnt >= 1 && isUmulMount) {
    CallRelicAPI(3, selectedUmul->umulData.itemSeq);
    UpgradePanelOnOff(false);
  }
  SetBack(Bind(*this, &UI_UmulPanel::ActionEnable_UmulPanel));
  lobby::ClickSound();
}

void UI_UmulPanel::PopupOnOff(bool isOn) { Show(PopupPanel, isOn); }

void UI_UmulPanel::UmulUpgrade() {
  lobby::NoTouch(true);
  Show(PopupPanel, false);
  // The detail panel stays open, so ReselectRelic can redraw it with the relic's new level and
  // count.
  if (selectedUmul) CallRelicAPI(7, selectedUmul->umulData.itemSeq);
}

void UI_UmulPanel::GachaPanelOnOff(bool isOn) {
  lobby::ClickSound();
  Show(gachaPanel, isOn);
  if (blockBars) blockBars(isOn);
  const DataContainer& data = MainManager::Instance().dataContainer();
  ShowGold(data.userGold);
  if (currTicket) currTicket->SetText(std::to_string(data.normalRelicTicket) + "/1");
  ShowTicketButton(relic::CanDrawWithTickets(data.normalRelicTicket));
  // Any gold at all opens the button. The price is tested in GetRelicGold, so a player with too
  // little can press it and is then told why.
  if (goldGachaBtn) goldGachaBtn->SetInteractable(data.userGold > 0);
  if (isOn) {
    SetBack([self = Ref<UI_UmulPanel>(this)] { self->GachaPanelOnOff(false); });
  } else {
    SetBack(Bind(*this, &UI_UmulPanel::ActionEnable_UmulPanel));
  }
}

void UI_UmulPanel::ShowTicketButton(bool live) {
  if (ticketGachaBtn) ticketGachaBtn->SetInteractable(live);
  Show(ticketDrawText, live);
  Show(noTicketsText, !live);
}

void UI_UmulPanel::Fail(int word) {
  if (gachaFailTxt && text) gachaFailTxt->SetText(text(word));
  SetVisible_GachaPopup(true);
}

void UI_UmulPanel::GetRelicTicket() {
  // A second press is ignored until ClearPickFlags runs, so one draw cannot be asked for twice.
  if (gachaTicketPick) return;
  lobby::ClickSound();
  const int tickets = MainManager::Instance().dataContainer().normalRelicTicket;
  if (!relic::CanDrawWithTickets(tickets)) {
    ShowTicketButton(false);
    Fail(kNoTicket);
    return;
  }
  // Shows the ticket as spent ahead of the reply: 3 tickets read "2/1" at once, while the stored
  // number stays as it is.
  if (currTicket) currTicket->SetText(std::to_string(tickets - 1) + "/1");
  if (ticketGachaBtn) ticketGachaBtn->SetInteractable(true);
  CallRelicAPI(8, 0);
  gachaTicketPick = true;
}

void UI_UmulPanel::GetRelicGold() {
  if (gachaGoldPick) return;
  lobby::ClickSound();
  const int gold = MainManager::Instance().dataContainer().userGold;
  if (!relic::CanDrawWithGold(gold)) {
    if (goldGachaBtn) goldGachaBtn->SetInteractable(false);
    Fail(kNoGold);
    return;
  }
  lobby::NoTouch(true);
  // Only the label goes down here; userGold is not changed by this method.
  ShowGold(gold - relic::kGoldDrawPrice);
  CallRelicAPI(9, 0);
  gachaGoldPick = true;
}

void UI_UmulPanel::ShowGold(int gold) {
  if (currGold) currGold->SetText(LevelMain::GoldText(gold) + "/" + LevelMain::GoldText(relic::kGoldDrawPrice));
}

void UI_UmulPanel::SetVisible_GachaPopup(bool isOn) { Show(gachaFailPopup, isOn); }

void UI_UmulPanel::GachaResultPanelOnOff(bool isOn) {
  Show(gachaRstPanel, isOn);
  lobby::ClickSound();
  // Closing the result lowers the flags that GetRelicTicket and GetRelicGold test, which allows
  // the next draw.
  if (!isOn) ClearPickFlags();
}

void UI_UmulPanel::ClickButton_Stat() {
  lobby::ClickSound();
  if (openPassivePanel) openPassivePanel();
}

void UI_UmulPanel::ClearEquipSlots() {
  for (const Ref<UmulObj>& slot : umulMount) {
    if (Button* button = slot->Owner().Get<Button>()) button->SetInteractable(false);
    if (slot->umulIconBtn) slot->umulIconBtn->Owner().SetActive(false);
    Show(slot->itemUpgradeIcon, false);
    Show(slot->itemLvText, false);
    slot->SetUmulData({});
    // OpenDetail takes an empty code as an empty slot and returns.
    slot->umulData.itemCode.clear();
  }
  // mountCnt is also the index of the next free slot, so without this reset ShowOwnedRelics would
  // go on filling behind the old relics.
  mountCnt = 0;
}

void UI_UmulPanel::BuildCollection() {
  // The grid is built once. Later calls keep the same cells, so references such as selectedUmul go
  // on pointing at live ones.
  if (!umulDictionary.empty() || !cellTemplate || !umulDictionaryParent) return;
  MainManager& mm = MainManager::Instance();
  cellTemplate->Owner().SetActive(true);
  for (const RelicData& row : mm.tables->relicContainer.relicDataList) {
    Object& copy = GetWorld().Instantiate(cellTemplate->Owner(), umulDictionaryParent.Get());
    copy.SetName("Relic_" + row.relicCode);
    UmulObj& cell = *copy.Get<UmulObj>();
    cell.umulData.itemCode = row.relicCode;
    cell.umulData.itemName = row.relicName;
    cell.umulData.itemStatCode = row.relicStatCode;
    cell.umulData.itemStatValue = ParseFloat(row.relicStatValue);
    cell.umulData.itemGrade = row.relicTier;
    cell.umulData.upgradeVal = ParseFloat(row.relicPlusValue);
    cell.umulData.umulImage = mm.tables->imageContainer.GetRelicImage(ParseInt(row.relicCode));
    if (cell.umulIconBtn) cell.umulIconBtn->sprite = cell.umulData.umulImage;
    cell.itemOption_key = ParseInt(row.relicStatCode);
    cell.itemOption_value = cell.umulData.itemStatValue;
    // Takes no arguments, so it comes after the record and the option fields of the cell are
    // filled.
    cell.Set_PassiveList();
    Show(cell.itemUpgradeIcon, false);
    Show(cell.itemLvText, false);
    umulDictionary.emplace_back(cell);
  }
  cellTemplate->Owner().SetActive(false);
}

// Matches each row to its cell by item code and updates the cell in place. Cells without a row are
// not touched.
void UI_UmulPanel::ShowOwnedRelics(const api::TotalUmulInfo& relics) {
  for (const api::UmulListInfo& row : relics.relicItemList) {
    for (const Ref<UmulObj>& cell : umulDictionary) {
      if (cell->umulData.itemCode != row.itemCode) continue;
      cell->SetUmulData(row);
      Show(cell->itemLvText, row.itemSlot == 0);
      Show(cell->itemUpgradeIcon, row.itemSlot == 0 && cell->Count() > 1);
      if (cell->itemLevelText) cell->itemLevelText->SetText(cell->umulData.itemUpgrade);
      // The first equipped row goes to slot 0 and leaves mountCnt at 1. Equipped rows beyond the
      // last slot update their cell but get no slot.
      if (row.itemSlot == 1 && mountCnt < int(umulMount.size())) {
        UmulObj& slot = *umulMount[size_t(mountCnt++)];
        slot.SetUmulData(row);
        // Slots are not built from the relic table as the cells are, so the name, the upgrade
        // value and the passive lines are copied from the matching cell.
        slot.umulData.itemName = cell->umulData.itemName;
        slot.umulData.upgradeVal = cell->umulData.upgradeVal;
        slot.allPassiveList = cell->allPassiveList;
        if (Button* button = slot.Owner().Get<Button>()) button->SetInteractable(true);
        if (slot.umulIconBtn) {
          slot.umulIconBtn->sprite = cell->umulData.umulImage;
          slot.umulIconBtn->Owner().SetActive(true);
        }
        Show(slot.itemLvText, true);
        if (slot.itemLevelText) slot.itemLevelText->SetText(slot.umulData.itemUpgrade);
        Show(slot.itemUpgradeIcon, slot.Count() > 1);
      }
    }
  }
}

void UI_UmulPanel::RefreshView() {
  if (viewState == 0) {
    Reset_RelictoMyRelic();
  } else {
    ClickButton_RelicDict();
  }
}

void UI_UmulPanel::RefreshMostRelics(bool full) {
  // The slots' records take their names, and after an unequip their passives, from the relic table.
  const RelicContainer& table = MainManager::Instance().tables->relicContainer;
  for (const Ref<UmulObj>& slot : umulMount) {
    const RelicData* row = table.FindRelicData(slot->umulData.itemCode);
    // A slot whose code is not in the table keeps its record unchanged.
    if (!row) continue;
    slot->umulData.itemName = row->relicName;
    slot->umulData.upgradeVal = ParseFloat(row->relicPlusValue);
    if (full) {
      slot->umulData.itemStatCode = row->relicStatCode;
      slot->umulData.itemStatValue = ParseFloat(row->relicStatValue);
      slot->umulData.itemGrade = row->relicTier;
    }
  }
}

// Returns copies, one for each slot in slot order, empty slots included, so the size does not tell
// how many relics are equipped.
std::vector<RelicSlot> UI_UmulPanel::EquipSlots() const {
  std::vector<RelicSlot> slots;
  for (const Ref<UmulObj>& slot : umulMount)
    slots.push_back({slot->umulData, slot->itemOption_key, slot->itemOption_value});
  return slots;
}

void UI_UmulPanel::ShowDrawResult(const std::string& code, bool copy) {
  if (gachaumulKind && text) gachaumulKind->SetText(text(copy ? kCopyDrawn : kNewDrawn));
  for (const Ref<UmulObj>& cell : umulDictionary) {
    if (cell->umulData.itemCode != code) continue;
    if (gachaumulName) gachaumulName->SetText(cell->umulData.itemName);
    // Entry 0 is the level 1 passive, whatever level an already owned copy has reached.
    if (gachaumulOption && !cell->allPassiveList.empty()) gachaumulOption->SetText(cell->allPassiveList[0]);
    if (gachaumulImage) gachaumulImage->sprite = cell->umulData.umulImage;
  }
  Show(gachaRstPanel, true);
  if (onDrawn) onDrawn();
  SetBack([self = Ref<UI_UmulPanel>(this)] { self->GachaResultPanelOnOff(false); });
}

void UI_UmulPanel::ReselectRelic() {
  // Goes through the whole opening again, so it also shows the panel if it was closed and sets the
  // back key to close it.
  if (selectedUmul) OpenDetail(*selectedUmul);
}

void UI_UmulPanel::ClearPickFlags() {
  gachaTicketPick = false;
  gachaGoldPick = false;
}

// Action 1 goes out when the screen opens, 2 equips, 3 unequips, 7 upgrades, 8 draws with a ticket
// and 9 with gold. itemSeq names the relic acted on and is 0 where no single relic is meant. Both
// numbers travel as text.
void UI_UmulPanel::CallRelicAPI(int actionType, int itemSeq) {
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetRelicItemAction";
  request.actionType = std::to_string(actionType);
  request.itemSeq = std::to_string(itemSeq);
  request.senderName = "";
  lobby::Send(*this);
}

void UI_UmulPanel::SetBack(std::function<void()> action) {
  // Does nothing where the lobby has no back button.
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(std::move(action));
}

}  // namespace ember
