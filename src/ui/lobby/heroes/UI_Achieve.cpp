/*
 * Fills the achievement rows from the quest list in MainManager's records and sends the calls that
 * fetch the list and claim a reward. Fill sorts the quests, reuses or makes rows and counts the
 * claimable rewards per class, which Set_NoticeVisible turns into dots. Clicked_QuestPanel then
 * shows the rows whose class equals clickedQuest, so it has to run after each Fill and each tab
 * change. Enable_UIAchieve opens on the rows already there and requests a new list.
 */
#include "ui/lobby/heroes/UI_Achieve.h"

#include <algorithm>

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/UIManager.h"
#include "data/LanguageData.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/util/Numbers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ui/lobby/heroes/LobbyCalls.h"

namespace ember {

void AchievePanel::Click_RewardBtn() {
  lobby::ClickSound();
  if (parentPanel) parentPanel->Get_RewradBtn(*this);
}

bool AchievePanel::Show(const api::QuestListInfo& quest) {
  Owner().SetName("Achieve_" + quest.questId);  // rows are reused for other goals as the list changes
  questClass = ParseInt(quest.questType);
  questSeq = ParseInt(quest.questSeq);
  currAchieveNum = ParseInt(quest.clearCount);
  maxAchieveNum = ParseInt(quest.totalCount);
  if (achieveName) achieveName->SetText(quest.questName);
  if (achieveNumTxt) achieveNumTxt->SetText(quest.clearCount + "/" + quest.totalCount);
  if (achievePercent) {
    const float total = ParseFloat(quest.totalCount);
    // A total of 0 gives an empty bar instead of a division by zero.
    achievePercent->SetValue(total > 0 ? ParseFloat(quest.clearCount) / total : 0, false);
  }
  // A reward "A_50" yields the code "A" and the text "+50"; without an underscore the text is
  // "+0".
  const std::vector<std::string> reward = Split(quest.rewardItem, '_');
  rewardCode = reward.empty() ? "" : reward[0];
  if (text_RewardCount) text_RewardCount->SetText("+" + (reward.size() > 1 ? reward[1] : std::string("0")));
  // Only "2" counts as claimed; with any other value the button stays visible and can be pressed
  // once progress reaches the total.
  const bool claimed = quest.rewardYN == "2";
  isrewardYN = claimed;
  if (panel_GetReward) panel_GetReward->SetActive(claimed);
  if (rewardBtn) rewardBtn->Owner().SetActive(!claimed);
  const bool ready = !claimed && currAchieveNum >= maxAchieveNum;
  if (rewardBtn) rewardBtn->SetInteractable(ready);
  return ready;
}

std::vector<api::QuestListInfo> UI_Achieve::Sorted(const std::vector<api::QuestListInfo>& quests) {
  std::vector<api::QuestListInfo> sorted = quests;
  // Ids compare as text, as they always have: "10" comes before "2".
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const api::QuestListInfo& a, const api::QuestListInfo& b) { return a.questId < b.questId; });
  return sorted;
}

// Walks ids 2 to 8 in order, skips those not in the list and stops at the first unfinished one.
// With 2 and 3 finished, 4 open and a stored step of 1, the result is 4 and storedAfter is 3. From
// a stored step of 9 on, storedAfter keeps that value and the result is stored + 1 if a quest was
// finished before the stop.
int UI_Achieve::TutorialStepFrom(const std::vector<api::QuestListInfo>& quests, int stored, int* storedAfter) {
  int step = 0;
  *storedAfter = stored;
  for (int id = 2; id <= 8; ++id) {
    const auto it = std::find_if(quests.begin(), quests.end(),
                                 [id](const api::QuestListInfo& q) { return q.questId == std::to_string(id); });
    if (it == quests.end()) continue;
    if (it->clearCount != it->totalCount) break;
    if (stored < 9) {
      step = id + 1;
      *storedAfter = id;
    } else {
      step = stored + 1;
    }
  }
  return step;
}

void UI_Achieve::Fill(bool makeRows) {
  const auto quests = Sorted(MainManager::Instance().records().questList.totalAchieveList.listInfo);
  rewardCnt.assign(9, 0);
  for (size_t i = 0; i < quests.size(); ++i) {
    if (i >= achievePanels.size()) {
      // When a row is lacking and cannot be made, the remaining quests go unshown and uncounted.
      if (!makeRows || !achievePanelPrefab || !achievePanel_contentPage) break;
      Object& copy = GetWorld().Instantiate(achievePanelPrefab->Owner(), achievePanel_contentPage.Get());
      AchievePanel& row = *copy.Get<AchievePanel>();
      row.parentPanel = *this;
      achievePanels.emplace_back(row);
    }
    AchievePanel& row = *achievePanels[i];
    // Show has to run first, as it sets the questClass tested after it; a waiting reward of class
    // 3 adds to entry 2.
    if (row.Show(quests[i]) && row.questClass >= 1 && row.questClass <= int(rewardCnt.size())) {
      rewardCnt[size_t(row.questClass - 1)] += 1;
    }
  }
  // Tabs start at class 1, so class 0 makes Clicked_QuestPanel hide the surplus rows.
  for (size_t i = quests.size(); i < achievePanels.size(); ++i) achievePanels[i]->questClass = 0;
  Set_NoticeVisible();
}

void UI_Achieve::StartOnTutorialTab() {
  clickedQuest = 1;
  Fill(true);
  platform::Preferences* store = Services::Get().preferences;
  const int stored = store ? store->GetInt(prefs::kTutorialProgress) : 0;
  int storedAfter = stored;
  tutorialStep =
      TutorialStepFrom(MainManager::Instance().records().questList.totalAchieveList.listInfo, stored, &storedAfter);
  // Step 0 means no finished tutorial quest was found, so the stored progress and the tutorial
  // stay untouched.
  if (store && tutorialStep > 0) store->SetInt(prefs::kTutorialProgress, storedAfter);
  if (tutorialStep > 0) {
    if (TutorialScreen* tutorial = MainManager::Instance().uiManager->Tutorial()) tutorial->SetProgress(tutorialStep);
  }
  Clicked_QuestPanel();
}

void UI_Achieve::Reset_UI_AchivePanel() {
  Fill(true);
  // Only the first refresh after a closing returns to the first tab; later ones keep the tab the
  // player is on.
  if (!isNowOn) {
    isNowOn = true;
    TintTabs(0);
    clickedQuest = 1;
  }
  Clicked_QuestPanel();
}

void UI_Achieve::Set_NoticeVisible() {
  for (size_t t = 0; t < notice_Achieves.size() && t < rewardCnt.size(); ++t) {
    if (notice_Achieves[t]) notice_Achieves[t]->SetActive(rewardCnt[t] > 0);
  }
}

void UI_Achieve::Enable_UIAchieve(bool isOn) {
  lobby::ClickSound();
  if (allAchievePanel) allAchievePanel->SetActive(isOn);
  if (isOn) {
    if (BackButton* back = lobby::Back()) {
      back->SetActionBackButton([self = Ref<UI_Achieve>(this)] { self->ActiveFalse_AchievePanel(); });
      back->mainState = BackButton::MainState::NotMainHome;
    }
    // Shows the rows already held on the first tab until the new list arrives.
    Click_QuestBtn(0);
    lobby::Request().senderName = "";
    Call_QuestApi();
  } else {
    isNowOn = false;
  }
  lobby::TutorialCallAt(2);
  if (isOn) lobby::TutorialCallAt(1);
}

void UI_Achieve::ActiveFalse_AchievePanel() {
  // The tutorial waits for the screen to close through its own switch.
  Enable_UIAchieve(false);
  // Switching the screen off leaves the back action in place, so the exit question is put back
  // here.
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(back->exitQuestion);
  if (onClose) onClose();
}

void UI_Achieve::TintTabs(int chosen) {
  for (size_t t = 0; t < achieveTab.size(); ++t) {
    if (achieveTab[t]) {
      // The chosen tab is the dimmed one.
      achieveTab[t]->color = int(t) == chosen ? platform::Color{0.5f, 0.5f, 0.5f, 1} : platform::Color::White();
    }
  }
}

void UI_Achieve::Click_QuestBtn(int tab) {
  lobby::ClickSound();
  TintTabs(tab);
  clickedQuest = tab + 1;
  Clicked_QuestPanel();
}

void UI_Achieve::Clicked_QuestPanel() {
  const int language = CurrentLanguage();
  for (const Ref<AchievePanel>& row : achievePanels) {
    row->Owner().SetActive(row->questClass == clickedQuest);
    // Languages other than 0 and 1 leave the button's text as it is.
    if (row->rewardBtnTxt && (language == 0 || language == 1))
      row->rewardBtnTxt->SetText(language == 0 ? "획득" : "OK");
  }
  if (achieveScroll) achieveScroll->ScrollToTop();
}

void UI_Achieve::Get_RewradBtn(AchievePanel& row) {
  // A row that was never filled has sequence 0 and names no quest, so no request goes out.
  if (row.questSeq == 0) {
    platform::Log::Debug("보상 획득 실패");
    return;
  }
  // Send is given no request, so the fields are written into the lobby's own record before it is
  // called.
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetReward";
  request.actionType = "302";
  request.value1 = std::to_string(row.questSeq);
  request.value2 = request.value3 = request.value4 = "0";
  request.senderName = "";
  lobby::Send(*this);
}

void UI_Achieve::Call_QuestApi() {
  api::ApiCallData& request = lobby::Request();
  request.apiType = "GetQuestList";
  request.actionType = "1";
  request.senderName = "";
  lobby::Send(*this);
}

}  // namespace ember
