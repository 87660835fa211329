/*
 * Runs the team screen: the team and its waiting heroes, the formation, the collection and the
 * weapons, each on its own tab. The player's hero records are the source; Set_My_Character and
 * OpenPanel_My_Team rebuild the buttons and teamList from them, in that order. A tapped hero is
 * remembered by its sequence number in selectedSeq, and the pop-up and the requests work from that
 * number. Changes to the team and upgrades are sent to the server, and nothing here alters the
 * records in advance.
 */
#include "ui/lobby/heroes/UI_TroopSetting.h"

#include <algorithm>

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "data/TeamPassives.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSignal.h"
#include "engine/util/Numbers.h"
#include "ui/lobby/heroes/HeroPerks.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/MyCharacter_Btn.h"

namespace ember {

namespace {

std::string Grouped(const std::string& number) { return LevelMain::GoldText(ParseInt(number)); }

constexpr platform::Color kNotReached{0.5f, 0.5f, 0.5f, 1};

std::vector<std::string> PerkLinesOf(const CharacterInfo& row) {
  const ClientTables& tables = *MainManager::Instance().tables;
  return troop::PerkLines(row, tables.skillContainer, tables.weaponContainer);
}

/// Writes the lines into the labels from the first on and hides the labels left over; `colour` tints line i.
template <class Colour>
void WriteLines(const std::vector<Ref<Label>>& labels, const std::vector<std::string>& lines, Colour colour) {
  // Labels are reused from one hero to the next, so those beyond the last line are hidden rather
  // than left with old text.
  for (size_t i = 0; i < labels.size(); ++i) {
    if (!labels[i]) continue;
    labels[i]->Owner().SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    labels[i]->SetText(troop::PerkLine(int(i) + 2, lines[i]));
    labels[i]->color = colour(i);
  }
}

}  // namespace

void UI_TroopSetting::Init_UI_TroopSetting() { Enable_TroopSetting(false); }

void UI_TroopSetting::Enable_TroopSetting(bool isOn) {
  if (all_TroopSettingPanel) all_TroopSettingPanel->SetActive(isOn);
  if (!isOn && popup_MyteamInfo) popup_MyteamInfo->SetActive(false);
  // Opening the panel points the back key at the home action; pop-ups take the key over later and
  // hand it back.
  if (isOn) SetBack(Bind(*this, &UI_TroopSetting::ActionEnable_TroopSetting));
}

void UI_TroopSetting::Start_UI_TroopSetting() {
  MainManager& mm = MainManager::Instance();
  if (BackButton* back = lobby::Back()) back->mainState = BackButton::MainState::MyTeam;
  Enable_TroopSetting(true);
  if (popup_MyteamInfo) popup_MyteamInfo->SetActive(false);
  // Fills teamList and the buttons, and counts as a tap on the tab, click sound included.
  ClickButton_Team();
  const int level = mm.dataContainer().userLevel;
  maxTeamChar = troop::MaxTeam(level);
  // Slot 0 is not touched, so only the later places depend on the player's level. With maxTeamChar
  // at 2, slot 1 opens (2 > 1) and slot 2 stays locked.
  for (size_t i = 1; i < teamSlots.size(); ++i) {
    const bool open = maxTeamChar > int(i);
    if (Button* button = teamSlots[i]->Owner().Get<Button>()) button->SetInteractable(open);
    if (i < slotLocks.size() && slotLocks[i]) slotLocks[i]->SetActive(!open);
  }
}

void UI_TroopSetting::ActionEnable_TroopSetting() {
  if (goHome) goHome();
}

void UI_TroopSetting::ActionTroopSetting() { SetBack(Bind(*this, &UI_TroopSetting::ActionEnable_TroopSetting)); }

// Brings the tabs to a common state: pages hidden, tabs enabled as far as the level allows. The
// tab handlers call it first and then show their page and disable their own tab; the other way
// round, their changes would be undone.
void UI_TroopSetting::HideAllPages() {
  for (const Ref<Object>& page : {Page_Team, Page_Fomation, Page_Collection, Page_Weapon}) {
    if (page) page->SetActive(false);
  }
  for (const Ref<Button>& tab : {Button_Team, Button_Fomation, Button_Weapon}) {
    if (tab) tab->SetInteractable(true);
  }
  // The collection and recruiting open at player level 3.
  const bool open = MainManager::Instance().dataContainer().userLevel > 2;
  for (const Ref<Button>& tab : {Button_Employ, Button_Collection}) {
    if (tab) tab->SetInteractable(open);
  }
  for (const Ref<Object>& lock : tabLocks) {
    if (lock) lock->SetActive(!open);
  }
}

void UI_TroopSetting::ClickButton_Team() {
  lobby::ClickSound();
  HideAllPages();
  if (Button_Team) Button_Team->SetInteractable(false);
  if (Page_Team) Page_Team->SetActive(true);
  // This has to come before OpenPanel_My_Team: it clears myCharacterBtnList, to which the team's
  // buttons are then added. In the reverse order Selected would no longer find a hero of the team.
  Set_My_Character();
  OpenPanel_My_Team();
  for (int step : {4, 5, 6}) lobby::TutorialCallAt(step);
}

void UI_TroopSetting::ClickButton_Fomation() {
  lobby::ClickSound();
  HideAllPages();
  if (Button_Fomation) Button_Fomation->SetInteractable(false);
  if (Page_Fomation) Page_Fomation->SetActive(true);
  CheckFomation();
}

void UI_TroopSetting::ClickButton_Weapon() {
  lobby::ClickSound();
  HideAllPages();
  if (Button_Weapon) Button_Weapon->SetInteractable(false);
  if (Page_Weapon) Page_Weapon->SetActive(true);
  Set_Team_Weapon();
}

// Shows the team as last read by OpenPanel_My_Team, one entry for each weapon slot. A place
// without a hero shows the empty text; a hero without a weapon card shows neither the weapon nor
// that text.
void UI_TroopSetting::Set_Team_Weapon() {
  const DataContainer& data = MainManager::Instance().dataContainer();
  const ClientTables& tables = *MainManager::Instance().tables;
  for (size_t i = 0; i < content_MyTeamWeapon.size(); ++i) {
    TeamWeaponSlot& slot = content_MyTeamWeapon[i];
    // teamList is padded with blank records, so a type of 0 marks an empty place just as an index
    // past its end does.
    const api::CharInfoData* record = i < teamList.size() && teamList[i].charType != 0 ? &teamList[i] : nullptr;
    const CharacterInfo* row = record ? data.FindCharacterInfo(std::to_string(record->charType)) : nullptr;
    MyCharacter_Btn& hero = *slot.hero;
    hero.characterInfo = row ? *row : CharacterInfo{};
    hero.chrLevel = record ? ParseInt(record->charLevel) : 0;
    // Here the number is the slot's index, not the hero's sequence number as in Fill. These
    // buttons are not in myCharacterBtnList, so Selected does not confuse the two.
    hero.chrNum = int(i);
    hero.Owner().SetName(row ? row->objName : "empty");
    if (hero.image) {
      hero.image->sprite = row ? row->chrSprite + "_portrait" : "";
      hero.image->Owner().SetActive(row != nullptr);
    }
    if (hero.chrName) hero.chrName->SetText(row ? row->chrName : "");
    if (hero.chrLevelTxt) hero.chrLevelTxt->SetText(record ? "Lv " + record->charLevel : "");
    if (row) hero.ShowTier(tierFrames);
    // ShowTier runs only for a known hero, so the stars of an earlier one have to be put out by
    // hand.
    for (const Ref<Object>& star : hero.stars) {
      if (star && !row) star->SetActive(false);
    }
    const UpgradeData* card = row ? troop::WeaponCard(*row, hero.chrLevel, tables.weaponContainer) : nullptr;
    if (slot.weapon) slot.weapon->SetActive(card != nullptr);
    if (slot.emptyText) slot.emptyText->SetActive(row == nullptr);
    // The icon and texts may keep old values here, since the weapon's object has just been hidden.
    if (!card) continue;
    if (slot.weaponIcon) slot.weaponIcon->sprite = card->icon;
    if (slot.weaponName) slot.weaponName->SetText(card->itemName + " Lv " + std::to_string(card->upgradeLevel));
    if (slot.weaponInfo) slot.weaponInfo->SetText(card->itemInfo);
  }
}

void UI_TroopSetting::OnClick_Employ() {
  lobby::ClickSound();
  HideAllPages();
  // Recruiting has no page among those hidden above; the callback opens it.
  if (openEmploy) openEmploy();
  lobby::TutorialCall();
}

bool UI_TroopSetting::IsHaveChar(const std::string& chrNum) const {
  for (const api::CharInfoData& hero : MainManager::Instance().dataContainer().pocketCharacters) {
    // The comparison is between texts, so type 7 matches "7" but would not match "07".
    if (std::to_string(hero.charType) == chrNum) return true;
  }
  return false;
}

void UI_TroopSetting::Init_Collection() {
  // The collection is built once; later visits only refresh the tint through ResetCollection.
  if (!myCharacter_Btns.empty() || !Button_CollectionChr || !content_Collection) return;
  const DataContainer& data = MainManager::Instance().dataContainer();
  Button_CollectionChr->Owner().SetActive(true);
  for (size_t k = 0; k < data.characterInfoList.size(); ++k) {
    Object& copy = GetWorld().Instantiate(Button_CollectionChr->Owner(), content_Collection.Get());
    MyCharacter_Btn& button = *copy.Get<MyCharacter_Btn>();
    // Heroes are looked up by number, not taken in table order: k = 0 asks for hero "1". This
    // relies on the numbers running from 1 to the size of the table; a number not found gives a
    // blank entry named "hero".
    const CharacterInfo* row = data.FindCharacterInfo(std::to_string(k + 1));
    button.characterInfo = row ? *row : CharacterInfo{};
    button.chrNum = int(k);
    copy.SetName(button.characterInfo.objName.empty() ? "hero" : button.characterInfo.objName);
    if (button.image) button.image->sprite = button.characterInfo.chrSprite + "_portrait";
    if (button.chrName) button.chrName->SetText(button.characterInfo.chrName);
    if (button.chrLevelTxt) button.chrLevelTxt->SetText("");
    button.ShowTier(tierFrames);
    button.onClick = [self = Ref<UI_TroopSetting>(this)](MyCharacter_Btn& b) { self->ClickButton_CollectionChr(b); };
    myCharacter_Btns.emplace_back(button);
  }
  Button_CollectionChr->Owner().SetActive(false);
  ResetCollection();
}

void UI_TroopSetting::ResetCollection() {
  for (const Ref<MyCharacter_Btn>& button : myCharacter_Btns) {
    // Uses the hero's own number from the table, as the button's chrNum holds only its zero-based
    // place in the list.
    const bool owned = IsHaveChar(button->characterInfo.chrNum);
    const platform::Color tint = owned ? platform::Color::White() : platform::Color{0.5f, 0.5f, 0.5f, 1};
    if (button->frame) button->frame->color = tint;
    if (button->image) button->image->color = tint;
  }
}

void UI_TroopSetting::ClickButton_Collection() {
  lobby::ClickSound();
  HideAllPages();
  if (Button_Collection) Button_Collection->SetInteractable(false);
  if (Page_Collection) Page_Collection->SetActive(true);
  Set_My_Character();
  OpenPanel_My_Team();
  Init_Collection();
  ResetCollection();
}

// Method 1 sorts by name and method 2 by number; other values change nothing. Only the order on
// screen changes, while myCharacter_Btns keeps the order it was built in.
void UI_TroopSetting::Sort_CharDictionary(int sortMethod) {
  lobby::ClickSound();
  if (sortMethod != 1 && sortMethod != 2) return;
  std::vector<MyCharacter_Btn*> order;
  for (const Ref<MyCharacter_Btn>& button : myCharacter_Btns) order.push_back(button.Get());
  std::stable_sort(order.begin(), order.end(), [sortMethod](const MyCharacter_Btn* a, const MyCharacter_Btn* b) {
    // "grade" sorts by number, as the button has always done.
    if (sortMethod == 2) return ParseInt(a->characterInfo.chrNum) < ParseInt(b->characterInfo.chrNum);
    return a->characterInfo.chrName < b->characterInfo.chrName;
  });
  // Moving each button to the end in sorted order leaves the whole row sorted: the first one moved
  // is pushed forward by those that follow.
  for (MyCharacter_Btn* button : order) button->Owner().SetAsLastSibling();
}

// Shows the table's values for the hero, whether the player owns it or not, so no level or copies
// appear. The bars stay blocked until ClickButton_CloseCollPopup.
void UI_TroopSetting::ClickButton_CollectionChr(MyCharacter_Btn& button) {
  lobby::ClickSound();
  const CharacterInfo& row = button.characterInfo;
  if (image_CollChr) image_CollChr->sprite = row.chrSprite + "_portrait";
  if (text_CollChrName) text_CollChrName->SetText(row.chrName);
  if (text_CollChrStat) {
    text_CollChrStat->SetText(Grouped(row.stat_Attack) + "\n" + Grouped(row.stat_Defense) + "\n" +
                              Grouped(row.stat_Life));
  }
  SetMyCollectionPopupSkill(button);
  if (skillScrollViewCollection) skillScrollViewCollection->ScrollToTop();
  if (popup_Collection) popup_Collection->SetActive(true);
  if (blockBars) blockBars(true);
}

void UI_TroopSetting::ClickButton_CloseCollPopup() {
  if (popup_Collection) popup_Collection->SetActive(false);
  if (blockBars) blockBars(false);
}

void UI_TroopSetting::ClickButton_SetFomation(int formation) {
  lobby::ClickSound();
  MainManager::Instance().dataContainer().SetFormationType(formation);
  // The mark is placed from the stored formation rather than from the argument, so it shows what
  // the data container holds.
  CheckFomation();
}

void UI_TroopSetting::CheckFomation() {
  const int formation = int(MainManager::Instance().dataContainer().formation);
  // The formation serves as an index into the buttons, so a value without a button leaves the mark
  // where it was.
  if (!fomationChecker || formation < 0 || formation >= int(formationButtons.size())) return;
  RectTransform::Of(*fomationChecker).SetParent(*formationButtons[size_t(formation)], false);
}

// Puts one of the player's records on a button, for waiting heroes and team slots alike. A type
// missing from the hero table gives blank texts and the name "empty" instead of stopping.
void UI_TroopSetting::Fill(MyCharacter_Btn& button, const api::CharInfoData& record) {
  const DataContainer& data = MainManager::Instance().dataContainer();
  const CharacterInfo* row = data.FindCharacterInfo(std::to_string(record.charType));
  button.characterInfo = row ? *row : CharacterInfo{};
  // The sequence number names the player's own record, and Selected looks for it; the hero's type
  // number stays in characterInfo.chrNum.
  button.chrNum = record.charSeq;
  button.chrLevel = ParseInt(record.charLevel);
  button.nowChrCount = ParseInt(record.charCurrentCount);
  button.Owner().SetName(button.characterInfo.objName.empty() ? "empty" : button.characterInfo.objName);
  if (button.image) {
    button.image->sprite = button.characterInfo.chrSprite.empty() ? "" : button.characterInfo.chrSprite + "_portrait";
    // OpenPanel_My_Team hides the picture of an empty slot, so it must be shown again when a hero
    // takes that place.
    button.image->Owner().SetActive(true);
  }
  if (button.chrName) button.chrName->SetText(button.characterInfo.chrName);
  if (button.chrLevelTxt) button.chrLevelTxt->SetText("Lv " + record.charLevel);
  if (button.nowChrCountImg) {
    button.nowChrCountImg->SetActive(
        upgradeCopies.Ready(button.characterInfo.tier, button.chrLevel, button.nowChrCount));
  }
  button.ShowTier(tierFrames);
}

// Rebuilds the list of waiting heroes from nothing. References to the old buttons are dropped
// before the buttons are destroyed, and the template among the children is spared because the new
// ones are copied from it.
void UI_TroopSetting::Set_My_Character() {
  if (!Button_Chr || !content_MyCharacter) return;
  const DataContainer& data = MainManager::Instance().dataContainer();
  myCharacterBtnList.clear();
  Button_Chr->Owner().SetActive(true);
  for (size_t i = 0; i < content_MyCharacter->ChildCount(); ++i) {
    Object& child = content_MyCharacter->ChildAt(i);
    if (&child != &Button_Chr->Owner()) GetWorld().Destroy(child);
  }
  // The notice is shown first and hidden by the first waiting hero, so it stays only when nobody
  // waits.
  if (NoticeText) NoticeText->SetActive(true);
  for (const api::CharInfoData& record : data.pocketCharacters) {
    // A first character of "0" means the hero is not in the team; ClickButton_Off sends "0000" and
    // ClickButton_On sends "1000".
    if (!record.charAttackType.starts_with("0")) continue;
    if (NoticeText) NoticeText->SetActive(false);
    if (record.charType <= 0) continue;
    Object& copy = GetWorld().Instantiate(Button_Chr->Owner(), content_MyCharacter.Get());
    MyCharacter_Btn& button = *copy.Get<MyCharacter_Btn>();
    Fill(button, record);
    button.onClick = [self = Ref<UI_TroopSetting>(this)](MyCharacter_Btn& b) { self->ClickButton_MyCharacter(b); };
    myCharacterBtnList.emplace_back(button);
  }
  Button_Chr->Owner().SetActive(false);
}

// Reads the team from the records, fills the slots and passes names and levels on to the data
// container. It adds to myCharacterBtnList without clearing it, so a call without Set_My_Character
// before it would enter the team twice.
void UI_TroopSetting::OpenPanel_My_Team() {
  DataContainer& data = MainManager::Instance().dataContainer();
  teamList = troop::TeamOf(data.pocketCharacters);
  std::vector<std::string> names, levels;
  for (size_t slot = 0; slot < teamSlots.size(); ++slot) {
    MyCharacter_Btn& button = *teamSlots[slot];
    button.onClick = [self = Ref<UI_TroopSetting>(this)](MyCharacter_Btn& b) { self->ClickButton_TeamCharacter(b); };
    if (slot < teamList.size()) {
      Fill(button, teamList[slot]);
      names.push_back(button.characterInfo.objName);
      levels.push_back(teamList[slot].charLevel);
      myCharacterBtnList.emplace_back(button);
      continue;
    }
    // An empty slot is wiped field by field, because the slot buttons are permanent and still hold
    // the hero who stood there. The number 0 makes ClickButton_TeamCharacter ignore a tap on it.
    button.characterInfo = {};
    button.chrLevel = button.nowChrCount = button.chrNum = 0;
    button.Owner().SetName("empty");
    if (button.image) button.image->Owner().SetActive(false);
    if (button.chrName) button.chrName->SetText("");
    if (button.chrLevelTxt) button.chrLevelTxt->SetText("");
    if (button.nowChrCountImg) button.nowChrCountImg->SetActive(false);
    for (const Ref<Object>& star : button.stars) {
      if (star) star->SetActive(false);
    }
    // The passives of the hero who left the place must go too, or they would go on counting for
    // the team.
    if (TeamPassives* team = MainManager::Instance().holderDPS) team->ClearCharacterPassives(int(slot));
    // Padding keeps teamList, names and levels in step with the slots. With one hero and three
    // slots, the list grows from 1 to 2 at slot 1 and to 3 at slot 2, which lets ClickButton_On
    // read the third place.
    teamList.push_back({});
    names.emplace_back();
    levels.emplace_back();
  }
  data.SetAttackTeam(names, levels);
}

// Finds the button anew at each call, since rebuilding the lists destroys the old copies and a
// kept pointer would not survive that. The result is null when nothing is selected or the hero is
// no longer listed.
MyCharacter_Btn* UI_TroopSetting::Selected() {
  for (const Ref<MyCharacter_Btn>& button : myCharacterBtnList) {
    // 0 stands for no selection, so it must not match a button whose number is 0.
    if (button->chrNum == selectedSeq && selectedSeq != 0) return button.Get();
  }
  return nullptr;
}

void UI_TroopSetting::ClickButton_MyCharacter(MyCharacter_Btn& button) {
  lobby::ClickSound();
  selectedSeq = button.chrNum;
  int filled = 0;
  // Only places with a hero are counted, not the padding: two heroes and one blank record give 2,
  // which is full when maxTeamChar is 2.
  for (const api::CharInfoData& record : teamList) filled += record.charType != 0;
  const bool full = filled >= maxTeamChar;
  if (button_On) {
    button_On->SetInteractable(!full);
    button_On->Owner().SetActive(true);
  }
  if (putInText) putInText->SetActive(!full);
  if (teamFullText) teamFullText->SetActive(full);
  // A waiting hero can only be put in, so the button for taking out is hidden;
  // ClickButton_TeamCharacter does the opposite.
  if (button_Off) button_Off->Owner().SetActive(false);
  UpgradePopup();
  lobby::TutorialCallAt(6);
}

void UI_TroopSetting::ClickButton_TeamCharacter(MyCharacter_Btn& button) {
  lobby::ClickSound();
  // Ignores empty slots, and at player level 1 the team's heroes cannot be opened from here
  // either.
  if (button.chrNum == 0 || MainManager::Instance().dataContainer().userLevel <= 1) return;
  selectedSeq = button.chrNum;
  UpgradePopup();
  if (button_On) button_On->Owner().SetActive(false);
  if (button_Off) button_Off->Owner().SetActive(true);
  lobby::TutorialCallAt(4);
}

// Fills and opens the pop-up for the selected hero and returns without a change when there is
// none. The tap handlers must set selectedSeq before calling it.
void UI_TroopSetting::UpgradePopup() {
  MyCharacter_Btn* button = Selected();
  if (!button) return;
  const CharacterInfo& row = button->characterInfo;
  if (image_MyChr) image_MyChr->sprite = row.chrSprite + "_portrait";
  if (text_MyChrName) text_MyChrName->SetText(row.chrName);
  if (text_MyChrStat) {
    text_MyChrStat->SetText(Grouped(row.stat_Attack) + "\n" + Grouped(row.stat_Defense) + "\n" +
                            Grouped(row.stat_Life));
  }
  const int held = troop::CopiesHeld(button->nowChrCount);
  const bool top = button->chrLevel >= troop::kMaxLevel;
  // The need is that of the next level: a hero at level 4 is measured against the copies for level
  // 5.
  const int need = upgradeCopies.Need(row.tier, button->chrLevel + 1);
  if (currentLevelText) currentLevelText->SetText(std::to_string(button->chrLevel));
  if (currentCharCountText) currentCharCountText->SetText(std::to_string(held));
  if (maxCharCountText) maxCharCountText->SetText(top ? "-" : std::to_string(need));
  SetMyCharPopupSkill(*button);
  if (skillScrollView) skillScrollView->ScrollToTop();
  if (button_Upgrade) {
    // The copies held must reach the need, so 10 held for 10 needed is enough; at the top level
    // the button is disabled and hidden.
    button_Upgrade->SetInteractable(!top && held >= need);
    button_Upgrade->Owner().SetActive(!top);
  }
  if (upgradeText) upgradeText->SetActive(held >= need);
  if (noCopiesText) noCopiesText->SetActive(held < need);
  if (image_NextUpgradeInfo) image_NextUpgradeInfo->SetActive(!top);
  if (popup_MyteamInfo) popup_MyteamInfo->SetActive(true);
  if (blockBars) blockBars(true);
  if (!top) SetBack(Bind(*this, &UI_TroopSetting::CloseMyCharPopup));
}

void UI_TroopSetting::SetMyCharPopupSkill(const MyCharacter_Btn& myChar) {
  WriteLines(text_MyChrSkillTextList, PerkLinesOf(myChar.characterInfo),
             [&myChar](size_t i) { return int(i) + 2 > myChar.chrLevel ? kNotReached : platform::Color::White(); });
}

void UI_TroopSetting::SetMyCollectionPopupSkill(const MyCharacter_Btn& myChar) {
  // The collection shows heroes without a level, so no line is greyed.
  WriteLines(text_CollectionMyChrSkillTextList, PerkLinesOf(myChar.characterInfo),
             [](size_t) { return platform::Color::White(); });
}

void UI_TroopSetting::CloseMyCharPopup() {
  if (popup_MyteamInfo) popup_MyteamInfo->SetActive(false);
  if (blockBars) blockBars(false);
  // Gives the back key its home action again, which would otherwise keep closing a pop-up already
  // gone.
  SetBack(Bind(*this, &UI_TroopSetting::ActionEnable_TroopSetting));
}

// Common to putting in and taking out. The pop-up is closed before sending, which does not touch
// selectedSeq, so the request still names the right hero by sequence number.
void UI_TroopSetting::SendTeam(const char* action, const char* attackType) {
  CloseMyCharPopup();
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetAttackTeam";
  request.actionType = action;
  request.charSeq = std::to_string(selectedSeq);
  request.currentAttackType = "0";
  request.charAttackType = attackType;
  lobby::Send(*this);
}

void UI_TroopSetting::ClickButton_On() {
  lobby::ClickSound();
  // The size is tested first, so the third place is read only when it exists. A hero already
  // standing there stops the request; the limit set by the player's level is kept by the disabled
  // button instead.
  if (teamList.size() < size_t(troop::kTeamSlots) || !teamList[2].charName.empty() || teamList[2].charType != 0) return;
  SendTeam("1", "1000");
}

void UI_TroopSetting::ClickButton_Off() {
  lobby::ClickSound();
  SendTeam("2", "0000");
}

void UI_TroopSetting::ClickButtonUpgrade() {
  lobby::NoTouch(true);
  lobby::ClickSound();
  MyCharacter_Btn* button = Selected();
  if (!button) return;
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetCharacter";
  request.actionType = "11";
  request.charSeq = "0";
  // An upgrade names the hero by type and leaves the sequence number at "0", unlike a team change,
  // which names the player's record.
  request.charType = button->characterInfo.chrNum;
  lobby::Send(*this);
}

void UI_TroopSetting::ClearAttackTeamDPS() {
  TeamPassives* team = MainManager::Instance().holderDPS;
  if (!team) return;
  // Passives are kept by slot, so clearing each index also covers the padded places.
  for (size_t slot = 0; slot < teamList.size(); ++slot) team->ClearCharacterPassives(int(slot));
}

// The key holds one action at a time, so setting one replaces the last; whoever takes the key has
// to put the former action back when done.
void UI_TroopSetting::SetBack(std::function<void()> action) {
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(std::move(action));
}

}  // namespace ember
