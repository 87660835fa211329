#include "ui/lobby/heroes/UI_TroopSetting.h"

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "data/TeamPassives.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSignal.h"
#include "engine/util/Numbers.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/MyCharacter_Btn.h"

namespace ember {

namespace {

std::string Grouped(const std::string& number) { return LevelMain::GoldText(ParseInt(number)); }

}  // namespace

void UI_TroopSetting::Init_UI_TroopSetting() { Enable_TroopSetting(false); }

void UI_TroopSetting::Enable_TroopSetting(bool isOn) {
  if (all_TroopSettingPanel) all_TroopSettingPanel->SetActive(isOn);
  if (!isOn && popup_MyteamInfo) popup_MyteamInfo->SetActive(false);
  if (isOn) SetBack(Bind(*this, &UI_TroopSetting::ActionEnable_TroopSetting));
}

void UI_TroopSetting::Start_UI_TroopSetting() {
  MainManager& mm = MainManager::Instance();
  if (BackButton* back = lobby::Back()) back->mainState = BackButton::MainState::MyTeam;
  Enable_TroopSetting(true);
  if (popup_MyteamInfo) popup_MyteamInfo->SetActive(false);
  ClickButton_Team();
  const int level = mm.dataContainer().userLevel;
  maxTeamChar = troop::MaxTeam(level);
  for (size_t i = 1; i < teamSlots.size(); ++i) {
    const bool open = maxTeamChar > int(i);
    if (Button* button = teamSlots[i]->Owner().Get<Button>()) button->SetInteractable(open);
    if (i < slotLocks.size() && slotLocks[i]) slotLocks[i]->SetActive(!open);
  }
}

void UI_TroopSetting::ActionEnable_TroopSetting() {
  if (goHome) goHome();
}

void UI_TroopSetting::HideAllPages() {
  for (const Ref<Object>& page : {Page_Team, Page_Fomation}) {
    if (page) page->SetActive(false);
  }
  for (const Ref<Button>& tab : {Button_Team, Button_Fomation}) {
    if (tab) tab->SetInteractable(true);
  }
  // Recruiting opens at player level 3.
  if (Button_Employ) Button_Employ->SetInteractable(MainManager::Instance().dataContainer().userLevel > 2);
}

void UI_TroopSetting::ClickButton_Team() {
  lobby::ClickSound();
  HideAllPages();
  if (Button_Team) Button_Team->SetInteractable(false);
  if (Page_Team) Page_Team->SetActive(true);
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

void UI_TroopSetting::OnClick_Employ() {
  lobby::ClickSound();
  HideAllPages();
  if (openEmploy) openEmploy();
  lobby::TutorialCall();
}

void UI_TroopSetting::ClickButton_SetFomation(int formation) {
  lobby::ClickSound();
  MainManager::Instance().dataContainer().SetFormationType(formation);
  CheckFomation();
}

void UI_TroopSetting::CheckFomation() {
  const int formation = int(MainManager::Instance().dataContainer().formation);
  if (!fomationChecker || formation < 0 || formation >= int(formationButtons.size())) return;
  RectTransform::Of(*fomationChecker).SetParent(*formationButtons[size_t(formation)], false);
}

void UI_TroopSetting::Fill(MyCharacter_Btn& button, const api::CharInfoData& record) {
  const DataContainer& data = MainManager::Instance().dataContainer();
  const CharacterInfo* row = data.FindCharacterInfo(std::to_string(record.charType));
  button.characterInfo = row ? *row : CharacterInfo{};
  button.chrNum = record.charSeq;
  button.chrLevel = ParseInt(record.charLevel);
  button.nowChrCount = ParseInt(record.charCurrentCount);
  button.Owner().SetName(button.characterInfo.objName.empty() ? "empty" : button.characterInfo.objName);
  if (button.image) {
    button.image->sprite = button.characterInfo.chrSprite.empty() ? "" : button.characterInfo.chrSprite + "_portrait";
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

void UI_TroopSetting::Set_My_Character() {
  if (!Button_Chr || !content_MyCharacter) return;
  const DataContainer& data = MainManager::Instance().dataContainer();
  myCharacterBtnList.clear();
  Button_Chr->Owner().SetActive(true);
  for (size_t i = 0; i < content_MyCharacter->ChildCount(); ++i) {
    Object& child = content_MyCharacter->ChildAt(i);
    if (&child != &Button_Chr->Owner()) GetWorld().Destroy(child);
  }
  if (NoticeText) NoticeText->SetActive(true);
  for (const api::CharInfoData& record : data.pocketCharacters) {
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
    if (TeamPassives* team = MainManager::Instance().holderDPS) team->ClearCharacterPassives(int(slot));
    teamList.push_back({});
    names.emplace_back();
    levels.emplace_back();
  }
  data.SetAttackTeam(names, levels);
}

MyCharacter_Btn* UI_TroopSetting::Selected() {
  for (const Ref<MyCharacter_Btn>& button : myCharacterBtnList) {
    if (button->chrNum == selectedSeq && selectedSeq != 0) return button.Get();
  }
  return nullptr;
}

void UI_TroopSetting::ClickButton_MyCharacter(MyCharacter_Btn& button) {
  lobby::ClickSound();
  selectedSeq = button.chrNum;
  int filled = 0;
  for (const api::CharInfoData& record : teamList) filled += record.charType != 0;
  if (button_On) {
    button_On->SetInteractable(filled < maxTeamChar);
    button_On->Owner().SetActive(true);
  }
  if (button_Off) button_Off->Owner().SetActive(false);
  UpgradePopup();
  lobby::TutorialCallAt(6);
}

void UI_TroopSetting::ClickButton_TeamCharacter(MyCharacter_Btn& button) {
  lobby::ClickSound();
  if (button.chrNum == 0 || MainManager::Instance().dataContainer().userLevel <= 1) return;
  selectedSeq = button.chrNum;
  UpgradePopup();
  if (button_On) button_On->Owner().SetActive(false);
  if (button_Off) button_Off->Owner().SetActive(true);
  lobby::TutorialCallAt(4);
}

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
  const int need = upgradeCopies.Need(row.tier, button->chrLevel + 1);
  if (currentLevelText) currentLevelText->SetText(std::to_string(button->chrLevel));
  if (currentCharCountText) currentCharCountText->SetText(std::to_string(held));
  if (maxCharCountText) maxCharCountText->SetText(top ? "-" : std::to_string(need));
  if (button_Upgrade) {
    button_Upgrade->SetInteractable(!top && held >= need);
    button_Upgrade->Owner().SetActive(!top);
  }
  if (popup_MyteamInfo) popup_MyteamInfo->SetActive(true);
  if (blockBars) blockBars(true);
  if (!top) SetBack(Bind(*this, &UI_TroopSetting::CloseMyCharPopup));
}

void UI_TroopSetting::CloseMyCharPopup() {
  if (popup_MyteamInfo) popup_MyteamInfo->SetActive(false);
  if (blockBars) blockBars(false);
  SetBack(Bind(*this, &UI_TroopSetting::ActionEnable_TroopSetting));
}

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
  request.charType = button->characterInfo.chrNum;
  lobby::Send(*this);
}

void UI_TroopSetting::ClearAttackTeamDPS() {
  TeamPassives* team = MainManager::Instance().holderDPS;
  if (!team) return;
  for (size_t slot = 0; slot < teamList.size(); ++slot) team->ClearCharacterPassives(int(slot));
}

void UI_TroopSetting::SetBack(std::function<void()> action) {
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(std::move(action));
}

}  // namespace ember
