/*
 * Runs the home page and the pop-up that starts a sub-level. The stage map records the pressed
 * button and the selected stage, then calls MissionPopup, which fills the pop-up from them. From
 * there a mission starts directly or through the reward of an ad, and both ways pass CanSetOut.
 * Buttons that lead to other screens call openers held by the lobby, and the back button's action
 * is replaced as the pop-up opens and closes.
 */
#include "ui/lobby/UI_MainHome.h"

#include <fmt/format.h>

#include "battle/StageData.h"
#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "core/RewardedAdManager.h"
#include "data/PackedList.h"
#include "engine/Services.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSignal.h"
#include "platform/Preferences.h"
#include "ui/lobby/BlockTopBottomPanel.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/ScreenHelpers.h"
#include "ui/lobby/Stage_Btn.h"
#include "ui/lobby/UI_MainHome_Stage.h"
#include "ui/lobby/UI_MenuBar.h"
#include "ui/lobby/UI_Popup.h"

namespace ember {

using lobby_ui::ClickSound;
using lobby_ui::Show;

namespace {

// The id ties the ad request to SpeedUpAD, so registration and request must share it.
constexpr int kSpeedUpReward = 1152;

int ParsedOrZero(const std::string& text) { return packed::IsInt(text) ? packed::Int(text) : 0; }

}  // namespace

void UI_MainHome::OnFirstFrame() {
  if (rect_popup_MyTeamInfo) {
    // The laid-out place and height are kept here because a cleared sub-level's pop-up overwrites
    // them, and the next uncleared one has to get them back.
    noClearPosY = rect_popup_MyTeamInfo->position.y;
    noClearHeight = rect_popup_MyTeamInfo->size.y;
  }
  MainManager& mm = MainManager::Instance();
  if (mm.rewardedAdManager) mm.rewardedAdManager->RegisterReward(kSpeedUpReward, Bind(*this, &UI_MainHome::SpeedUpAD));
}

BackButton* UI_MainHome::Back() const { return MainManager::Instance().backButton.Get(); }

void UI_MainHome::Init_UI_MainHome() {
  Enable_MainHome(false);
  Show(notice_Mail, false);
  Show(notice_Achieve, false);
}

void UI_MainHome::Enable_MainHome(bool isOn) {
  for (Ref<Object>* part : {&all_MainHomePanel, &bg, &stage, &food, &SubMenu1, &SubMenu2, &Button_infiniteMode}) {
    Show(*part, isOn);
  }
}

void UI_MainHome::Start_UI_MainHome() {
  Show(missionPopup, false);
  if (uI_MainHome_Stage) Show(uI_MainHome_Stage->startBtn, false);
  if (BackButton* back = Back()) back->mainState = BackButton::MainState::MainHome;
  Enable_MainHome(true);
  // Neither field shows what it is named after: the token and the account id are the login's secrets.
  if (input_token) input_token->SetText("");
  if (input_UID) input_UID->SetText("");
  if (platform::Preferences* store = Services::Get().preferences) store->Save();
  Show(clearPanel, false);
  Show(noClearPanel, false);
}

void UI_MainHome::SetVisible_MailNotice(bool isOn) { Show(notice_Mail, isOn); }
void UI_MainHome::SetVisible_AchieveNotice(bool isOn) { Show(notice_Achieve, isOn); }

// Stage 3 gives hero 33 for sub-level 9, so hero_32_portrait, and hero 23 for sub-level 5, so
// hero_22_portrait. Other sub-levels and stages outside 1 to 10 give an empty name.
std::string UI_MainHome::GetCharSprite(int stageNum, int levelNum) const {
  if (stageNum < 1 || stageNum > 10) return {};
  if (levelNum == 9) return Stage_Btn::HeroPortrait(31 + stageNum - 1);
  if (levelNum == 5) return Stage_Btn::HeroPortrait(21 + stageNum - 1);
  return {};
}

void UI_MainHome::MissionPopup() {
  Show(charFrame, false);
  Show(goldFrame, false);
  Show(cardFrame, false);
  MainManager& mm = MainManager::Instance();
  const DataContainer& data = mm.dataContainer();
  // Progress comes from the user record as text, while the selection comes from the data
  // container; text that is not a whole number counts as 0.
  const int progressLevel = ParsedOrZero(mm.records().userInfo.stageLevel);
  const int progressStage = ParsedOrZero(mm.records().userInfo.stage);
  const int s = data.selectedStage, l = data.selectedStageLevel;
  Stage_Btn* pressed = uI_MainHome_Stage ? uI_MainHome_Stage->ClickedButton() : nullptr;
  const bool playable = pressed && pressed->isCanPlay;
  const bool cleared = pressed && pressed->isClear;

  if (l == 5 || l == 9) {
    std::string picture;
    // A bonus hero is shown while it can still be won: with progress 2-4, pressing 2-5 shows
    // hero_21_portrait. Later sub-levels are not playable and show theirs too, while a cleared one
    // is playable and shows none.
    if (s == progressStage && l == progressLevel + 1) {
      picture = GetCharSprite(progressStage, progressLevel + 1);
    } else if (!playable) {
      picture = GetCharSprite(s, l);
    }
    if (!picture.empty() && charImage) {
      charImage->sprite = picture;
      Show(charFrame, true);
    }
  }
  Show(goldFrame, true);
  Show(cardFrame, true);

  // Stage 4 reads its name at 16 + 4 - 1 = 19.
  if (text_TitleName && s >= 1 && s <= 10) {
    text_TitleName->SetText(
        fmt::format("{} - {}{}", texts.GetText(Texts::kFirstStageName + s - 1), l, texts.GetText(Texts::kLevelWord)));
  }
  if (image_tile2_QuestInfo && stageInfo) {
    if (const StageData* found = stageInfo->FindStageData(s, l)) {
      // Quest 3 reads text 1 + 3 - 1 = 3; a number outside 1 to 12 is not looked up.
      if (found->questNum >= 1 && found->questNum <= 12) {
        image_tile2_QuestInfo->SetText(texts.GetText(Texts::kFirstQuest + found->questNum - 1));
      }
      if (found->questValue >= 2) image_tile2_QuestInfo->SetText(image_tile2_QuestInfo->text + " + ?");
    }
  }

  Show(missionPopup, true);
  if (rect_popup_MyTeamInfo) {
    rect_popup_MyTeamInfo->position.y = cleared ? clearPosY : noClearPosY;
    rect_popup_MyTeamInfo->SetHeight(cleared ? clearHeight : noClearHeight);
  }
  Show(clearPanel, cleared);
  Show(noClearPanel, !cleared);
  if (!cleared) {
    if (noClearStart) noClearStart->SetText(texts.GetText(Texts::kStart));
    if (noClearCancle) noClearCancle->SetText(texts.GetText(Texts::kCancel));
    if (text_speedUp) text_speedUp->SetText(texts.GetText(Texts::kSpeedUp));
  }
  // The bars stay blocked while the pop-up is open, and back closes it;
  // ClickButton_MissionPopupCancle undoes both.
  if (lobby && lobby->blockTopBottomPanel) lobby->blockTopBottomPanel->RefreshBlockTopBottomPanel(true);
  if (BackButton* back = Back()) back->SetActionBackButton(Bind(*this, &UI_MainHome::ClickButton_MissionPopupCancle));
}

void UI_MainHome::ShowMessage(int number) {
  if (lobby) lobby->ShowMessage(number);
}

// Food is checked first, so a player who lacks both food and a first member gets only message 2.
bool UI_MainHome::CanSetOut() {
  const DataContainer& data = MainManager::Instance().dataContainer();
  if (data.userFood < 1) {
    ShowMessage(2);
    return false;
  }
  if (data.GetAttackTeam()[0].empty()) {
    ShowMessage(3);
    return false;
  }
  return true;
}

void UI_MainHome::ClickButton_MissionPopupStart() {
  MainManager& mm = MainManager::Instance();
  Stage_Btn* pressed = uI_MainHome_Stage ? uI_MainHome_Stage->ClickedButton() : nullptr;
  if (!pressed || !pressed->isCanPlay) {
    mm.saveSpeedUpValue = 0;
    ShowMessage(1);
    return;
  }
  if (!CanSetOut()) return;
  // Raised before StartMissoin so that it is in place when the mission starts.
  if (pressed->isClear) mm.bSelectedMissionClear = true;
  if (lobby && lobby->levelMain) lobby->levelMain->StartMissoin();
}

void UI_MainHome::ClickButton_SpeedUpStart() {
  ClickSound();
  MainManager& mm = MainManager::Instance();
  if (mm.rewardedAdManager) mm.rewardedAdManager->OnBtnViewAdClicked(kSpeedUpReward);
}

// Starts the mission from the ad's callback, without going through ClickButton_MissionPopupStart,
// so it makes the food and team check itself. Both values are set before StartMissoin.
void UI_MainHome::SpeedUpAD() {
  if (!CanSetOut()) return;
  MainManager& mm = MainManager::Instance();
  mm.bSelectedMissionClear = true;
  mm.saveSpeedUpValue = 0.5f;
  if (lobby && lobby->levelMain) lobby->levelMain->StartMissoin();
}

void UI_MainHome::ClickButton_MissionPopupCancle() {
  Show(missionPopup, false);
  if (lobby && lobby->blockTopBottomPanel) lobby->blockTopBottomPanel->RefreshBlockTopBottomPanel(false);
  if (BackButton* back = Back()) {
    // Back then opens the exit pop-up; without a lobby pop-up its action stays as it was.
    if (lobby && lobby->uI_Popup) back->SetActionBackButton(Bind(*lobby->uI_Popup, &UI_Popup::EnableExitPopup));
  }
}

void UI_MainHome::ClickButton_infiniteMode() {
  ClickSound();
  MainManager& mm = MainManager::Instance();
  DataContainer& data = mm.dataContainer();
  // The mode changes only for a start that will go ahead, so a refused one leaves the next mission a mission.
  if (data.userFood >= 1 && !data.GetAttackTeam()[0].empty()) data.gameMode = GameMode::InfiniteMode;
  if (!lobby || !lobby->levelMain) return;
  // Called even without food or a team; only the mode change above depends on them.
  lobby->levelMain->StartInfiniteMode();
  lobby->ShowPendingPopup();
}

void UI_MainHome::ClickButton_Mail() {
  ClickSound();
  if (!lobby) return;
  LobbyScreens::Run(lobby->openMail);
  if (BackButton* back = Back()) back->SetActionBackButton(Bind(*this, &UI_MainHome::ActionMainHome));
}

// Goes through the menu bar so that the home tab is raised along with the page.
void UI_MainHome::ActionMainHome() {
  if (lobby && lobby->uI_MenuBar) lobby->uI_MenuBar->ClickButton_MainHome();
}

void UI_MainHome::ClickButton_Ranking() {
  ClickSound();
  if (!lobby || !lobby->startRanking) return;  // leaves the player home until the ranking exists
  lobby->DisableAllUI();
  lobby->startRanking();
  // Ranking has no tab of its own, so the tabs are all lowered.
  if (lobby->uI_MenuBar) lobby->uI_MenuBar->Exit_MainHome();
}

void UI_MainHome::ClickButton_BattlePass() {
  ClickSound();
  if (!lobby || !lobby->startBattlepass) return;
  lobby->DisableAllUI();
  lobby->startBattlepass();
}

// Opens the shop without raising its tab or asking for a level.
void UI_MainHome::ClickButton_Food() {
  ClickSound();
  if (!lobby || !lobby->startShop) return;
  lobby->DisableAllUI();
  lobby->startShop();
}

void UI_MainHome::ClickButton_Achieve() {
  ClickSound();
  if (lobby) LobbyScreens::Run(lobby->openAchieve);
}

void UI_MainHome::ClickButton_ExitTest() {
  if (lobby) LobbyScreens::Run(lobby->quitApplication);
}

}  // namespace ember
