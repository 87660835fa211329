/*
 * Shows two leaderboards, stage and infinity, each on its own page with a pool of lines and a
 * panel for the player's own row. Start_UI_Ranking opens the screen and requests the ranking; the
 * CreateRankPool methods then fix how many lines each board shows, and Reset_RanktoStage and
 * RefreshInfinity fill them. The pool must be sized before the filling, since the fill loops run
 * up to the stored counts. Switching tabs redraws from the held data and sends nothing. Pressing a
 * line asks the server for that player's record.
 */
#include "ui/lobby/community/UI_Ranking.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "data/DataContainer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/CallApiManager.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/community/Rank.h"
#include "ui/lobby/community/RankingPopup.h"

namespace ember {

namespace {

constexpr platform::Color kChosenTab{1, 1, 1, 1};
constexpr platform::Color kOtherTab{0.5f, 0.5f, 0.5f, 1};

DataContainer& Data() { return MainManager::Instance().dataContainer(); }

void SetLabel(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

/// Names are what players typed: drawn as written, never read as markup.
void SetTyped(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetTypedText(text);
}

/// A portrait by hero code; a code that names no hero leaves the picture as it was.
void SetPortrait(const Ref<Image>& image, const std::string& code) {
  if (!image) return;
  if (const CharacterInfo* hero = Data().FindCharacterInfo(code); hero && !hero->chrSprite.empty()) {
    image->sprite = hero->chrSprite;
  }
}

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::string SurvivalTimeText(int seconds, int langIdx) {
  // 3725 seconds give 1, 2 and 5, so "01h02m05s". Hours are not wrapped into days: 360000 seconds
  // read "100h00m00s". A language index other than 0, 1 or 2 gives an empty text.
  const int hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
  if (langIdx == 0) return fmt::format("{:02}시{:02}분{:02}초", hours, minutes, rest);
  if (langIdx == 1 || langIdx == 2) return fmt::format("{:02}h{:02}m{:02}s", hours, minutes, rest);
  return {};
}

void Rank::Pressed() {
  if (ranking) ranking->ClickButton_Rankbtn(*this);
}

void UI_Ranking::OnCreate() { lobby::Register(UIManager::Slot::Ranking, *this); }

void UI_Ranking::Init_UI_Ranking() { Enable_Ranking(false); }

void UI_Ranking::Enable_Ranking(bool isOn) {
  Show(all_RankingPanel, isOn);
  Show(page, isOn);
  // Opening shows the stage page but does not hide the infinity page, so closing has to, or both
  // would be on at the next opening.
  if (!isOn) Show(page_Infinity, false);
}

bool UI_Ranking::IsShown() const { return all_RankingPanel && all_RankingPanel->ActiveSelf(); }

void UI_Ranking::Start_UI_Ranking() {
  BackButton* back = lobby::Back();
  if (back) back->mainState = BackButton::MainState::Ranking;
  Enable_Ranking(true);
  ResetButton();
  // Has to follow ResetButton, which would make the tab pressable and dim again.
  if (button_Stage) ChooseTab(*button_Stage);
  CallApiRank(1, 1, 100);
  if (back) back->SetActionBackButton(Bind(*this, &UI_Ranking::ActionEnable_Ranking));
}

void UI_Ranking::CallApiRank(int actionType, int pageNum, int pageSize) {
  CallApiManager* client = lobby::Client();
  if (!client) return;
  // The record is shared with other screens, so the values this request does not use are
  // overwritten too, with "0" or an empty name.
  api::ApiCallData& record = client->apiCallData;
  record.apiType = "GetCommonList";
  record.actionType = std::to_string(actionType);
  record.pageNum = std::to_string(pageNum);
  record.pageSize = std::to_string(pageSize);
  record.value1 = record.value2 = "0";
  record.senderName.clear();
  client->Chain();
}

// Row 0 is the player's own and gets no line, hence the 1 taken off after the cap: 4 rows within
// the cap give 3 lines. No rows would give -1, which is raised to 0.
int UI_Ranking::ListedCount(size_t rows) { return std::max(0, std::min(static_cast<int>(rows), kBoardRows) - 1); }

void UI_Ranking::CreateRankPool_RankStage() {
  // Also held to the pool's size, because the fill loop indexes the pool by this count without a
  // check of its own.
  stageLines_ = std::min(ListedCount(Data().rankInfoList.size()), static_cast<int>(rankStageList.size()));
  for (int i = 0; i < static_cast<int>(rankStageList.size()); ++i) {
    if (!rankStageList[i]) continue;
    rankStageList[i]->Owner().SetActive(i < stageLines_);
    // A running number stands in until the fill writes the rank from the row.
    SetLabel(rankStageList[i]->rankTxt, std::to_string(i + 1));
  }
  Show(emptyStage, stageLines_ == 0);
}

void UI_Ranking::CreateRankPool_RankInfinity() {
  // Counted apart from the stage lines, since the two boards can arrive at different times and
  // differ in length.
  infinityLines_ =
      std::min(ListedCount(Data().rankInfo_InfinityList.size()), static_cast<int>(rankInfinityList.size()));
  for (int i = 0; i < static_cast<int>(rankInfinityList.size()); ++i) {
    if (!rankInfinityList[i]) continue;
    rankInfinityList[i]->Owner().SetActive(i < infinityLines_);
    SetLabel(rankInfinityList[i]->rankTxt, std::to_string(i + 1));
  }
  Show(emptyInfinity, infinityLines_ == 0);
}

void UI_Ranking::ResetButton() {
  for (const Ref<Button>& tab : {button_Stage, button_Infinity, button_PVP, button_Dungeon}) {
    if (!tab) continue;
    tab->disabledColor = kOtherTab;
    // Only the stage and infinity tabs can be pressed; the other two stay disabled and dim.
    tab->SetInteractable(tab == button_Stage || tab == button_Infinity);
    if (Image* look = tab->Owner().Get<Image>()) look->color = kOtherTab;
  }
}

void UI_Ranking::ChooseTab(Button& tab) {
  // The chosen tab is disabled so that it cannot be pressed again, and its disabled colour is made
  // bright so that it does not look switched off.
  tab.disabledColor = kChosenTab;
  tab.SetInteractable(false);
  if (Image* look = tab.Owner().Get<Image>()) look->color = kChosenTab;
}

// Draws from the held list without a request, so it serves both a tab press and a redraw after new
// data.
void UI_Ranking::Reset_RanktoStage() {
  showsInfinity_ = false;
  ResetButton();
  if (button_Stage) ChooseTab(*button_Stage);
  Show(page, true);
  Show(page_Infinity, false);
  const std::vector<RankInfo>& rows = Data().rankInfoList;
  // With no rows the own panel keeps its earlier texts, while the lines and the empty notice go by
  // the stored count.
  if (!rows.empty()) {
    const RankInfo& own = rows[0];
    SetLabel(stage_text_Rank, own.rank);
    SetTyped(stage_text_Nickname, own.nickName);
    SetLabel(stage_text_levelNum, own.level);
    SetLabel(stage_text_StageAccStep, own.stageTotal);
    SetLabel(stage_text_CurrentStageStep, own.stageCurr);
    SetPortrait(stage_image_Profile, own.mainCharacter);
  }
  // Line i shows row i + 1, as row 0 is the player's own. The second test covers a list that has
  // become shorter since the lines were counted.
  for (int i = 0; i < stageLines_ && i + 1 < static_cast<int>(rows.size()); ++i) {
    Rank& line = *rankStageList[i];
    const RankInfo& row = rows[i + 1];
    SetLabel(line.rankTxt, row.rank);
    // Kept as a number for ClickButton_Rankbtn, which ignores lines whose number is 0 or less.
    line.userSeq = lobby::Number(row.userNum);
    SetTyped(line.nickName, row.nickName);
    SetLabel(line.levelTxt, row.level);
    SetLabel(line.totalStage, row.stageTotal);
    SetLabel(line.curStage, row.stageCurr);
    SetPortrait(line.profileImg, row.mainCharacter);
  }
  Show(emptyStage, stageLines_ == 0);
}

void UI_Ranking::ClickButton_Stage() {
  Reset_RanktoStage();
  lobby::ClickSound();
}

void UI_Ranking::ClickButton_Infinity() {
  showsInfinity_ = true;
  ResetButton();
  if (button_Infinity) ChooseTab(*button_Infinity);
  Show(page, false);
  Show(page_Infinity, true);
  RefreshInfinity();
  lobby::ClickSound();
}

// Changes neither tab nor page and plays no sound, so LanguageChanged can call it just to reword
// the times.
void UI_Ranking::RefreshInfinity() {
  const int lang = MainManager::Instance().langIdx;
  const std::vector<RankInfo_Infinity>& rows = Data().rankInfo_InfinityList;
  if (!rows.empty()) {
    const RankInfo_Infinity& own = rows[0];
    SetLabel(infinity_text_Rank, own.rank);
    SetTyped(infinity_text_Nickname, own.nickName);
    SetLabel(infinity_text_levelNum, own.level);
    SetLabel(infinity_text_time, SurvivalTimeText(lobby::Number(own.lifeTime), lang));
    SetPortrait(infinity_image_Profile, own.mainCharacter);
  }
  // The same shift by one as on the stage board, bounded by this board's own count.
  for (int i = 0; i < infinityLines_ && i + 1 < static_cast<int>(rows.size()); ++i) {
    Rank& line = *rankInfinityList[i];
    const RankInfo_Infinity& row = rows[i + 1];
    SetLabel(line.rankTxt, row.rank);
    line.userSeq = lobby::Number(row.userNum);
    SetTyped(line.nickName, row.nickName);
    SetLabel(line.levelTxt, row.level);
    SetLabel(line.lifeTime, SurvivalTimeText(lobby::Number(row.lifeTime), lang));
    SetPortrait(line.profileImg, row.mainCharacter);
  }
  Show(emptyInfinity, infinityLines_ == 0);
}

void UI_Ranking::LanguageChanged() {
  // The survival times carry units worded in code; the stage rows are written as they came, so
  // they need no redraw.
  if (showsInfinity_) RefreshInfinity();
}

void UI_Ranking::ClickButton_Rankbtn(const Rank& line) {
  CallApiManager* client = lobby::Client();
  // A line is made as soon as its board arrives but filled only once both boards are in: until then it
  // names nobody to ask about.
  if (!client || line.userSeq <= 0) return;
  client->apiCallData.apiType = "GetUserInfoTarget";
  client->apiCallData.targetUserSeq = std::to_string(line.userSeq);
  client->apiCallData.senderName.clear();
  client->Chain();
}

void UI_Ranking::ActionEnable_Ranking() {
  if (goHome) goHome();
}

// Gives the back key the same action that Start_UI_Ranking set, for use after something else has
// taken it over.
void UI_Ranking::ActionFromRankingToMainHome() {
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*this, &UI_Ranking::ActionEnable_Ranking));
}

void UI_Ranking::ShowTargetUser() {
  if (!popup) return;
  // The popup is switched on first and filled second.
  popup->SetActive_popup(true);
  popup->Set_RankingPopup();
}

void UI_Ranking::BlockProcessDone() {
  if (!popup) return;
  popup->BlockProcessDone(true);
  popup->ActionBlock();
}

}  // namespace ember
