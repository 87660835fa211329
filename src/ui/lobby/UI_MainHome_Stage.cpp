/*
 * Turns the saved progress into the state of every sub-level button. OnCreate works out the
 * position in play and gathers the pages; buttons then report through their pages on their first
 * frames, and once each page has reported, Init_Stage marks the buttons and ChangeStage puts the
 * marker on the next one. A press stores the button and the selection before the home page opens
 * its pop-up. The shown page is kept in the data container, so the map can reopen there.
 */
#include "ui/lobby/UI_MainHome_Stage.h"

#include "core/MainManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"
#include "ui/lobby/LobbyTutorial.h"
#include "ui/lobby/ScreenHelpers.h"
#include "ui/lobby/Stage_Btn.h"
#include "ui/lobby/Stage_Page.h"
#include "ui/lobby/UI_MainHome.h"

namespace ember {

void UI_MainHome_Stage::OnCreate() {
  const DataContainer& data = MainManager::Instance().dataContainer();
  ServerStage = data.userStage;
  ServerSubStage = data.userStageLevel;
  // Saved progress counts from 1 and indices from 0: userStage 3 with level 4 gives stage 2 and
  // subStage 3. With level 9, subStage 8 passes 7, so the map moves on to stage 3, subStage -1. No
  // progress, userStage 0, also starts at the first button.
  stage = data.userStage - 1;
  subStage = data.userStageLevel - 1;
  if (stage < 0) {
    stage = 0;
    subStage = -1;
    isFirst = true;
  } else if (subStage > 7) {
    // Every sub-level of that stage is cleared: the next stage is the one in play.
    stage = data.userStage;
    subStage = -1;
    if (stage > 9) isAllClear = true;
  }
  Set_Stage();
}

void UI_MainHome_Stage::Set_Stage() {
  if (scroll_Stage) scrollSnap = scroll_Stage->Get<PageView>();
  stage_PageList.clear();
  initFinish.clear();
  if (content) {
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      stage_PageList.emplace_back(content->ChildAt(i).Get<Stage_Page>());
      initFinish.push_back(false);
    }
  }
  if (startBtn) startBtn->SetActive(false);
  // The page has to be set first, since ValueChange writes the shown page back to stagePage.
  Set_Scroll_Snap();
  ValueChange();
}

void UI_MainHome_Stage::Set_Scroll_Snap() {
  const int pages = static_cast<int>(stage_PageList.size());
  scrollMaxValue = pages - 1;
  DataContainer& data = MainManager::Instance().dataContainer();
  // -1 stands for no page shown yet. When all is cleared stage is 10, and with ten pages the next
  // line brings that back to 9.
  if (data.stagePage == -1) data.stagePage = stage;
  if (data.stagePage >= pages) data.stagePage = scrollMaxValue;
  if (scrollSnap) scrollSnap->GoToPage(data.stagePage, false);
}

void UI_MainHome_Stage::ValueChange() {
  scrollValue = scrollSnap ? scrollSnap->NearestPage() : 0;
  if (scrollValue > scrollMaxValue) {
    scrollValue = scrollMaxValue;
    if (scrollSnap) scrollSnap->GoToPage(scrollMaxValue);
  }
  if (prevBtn) prevBtn->SetActive(scrollValue > 0);
  if (NextBtn) NextBtn->SetActive(scrollValue < scrollMaxValue);
  MainManager::Instance().dataContainer().stagePage = scrollValue;
}

void UI_MainHome_Stage::Init_Stage(int stageNum) {
  if (stageNum < 0 || stageNum >= static_cast<int>(initFinish.size())) return;
  stage_PageList[stageNum] = content->ChildAt(stageNum).Get<Stage_Page>();
  initFinish[stageNum] = true;
  for (bool ready : initFinish) {
    if (!ready) return;
  }
  for (size_t p = 0; p < stage_PageList.size(); ++p) {
    if (!stage_PageList[p]) continue;
    const int page = static_cast<int>(p);
    for (size_t b = 0; b < stage_PageList[p]->stage_BtnList.size(); ++b) {
      Stage_Btn* button = stage_PageList[p]->stage_BtnList[b].Get();
      if (!button) continue;
      // With stage 2 and subStage 3, pages 0 and 1 are cleared whole and page 2 in buttons 0 to 3.
      const bool cleared = page < stage || (page == stage && static_cast<int>(b) <= subStage);
      button->isClear = button->isCanPlay = cleared;
      button->CheckBtn();
    }
  }
  // Must follow the loop, which has just marked the next button as not playable.
  ChangeStage();
}

Stage_Btn* UI_MainHome_Stage::ButtonAt(int page, int button) const {
  if (page < 0 || page >= static_cast<int>(stage_PageList.size()) || !stage_PageList[page]) return nullptr;
  const auto& buttons = stage_PageList[page]->stage_BtnList;
  if (button < 0 || button >= static_cast<int>(buttons.size())) return nullptr;
  return buttons[button].Get();
}

void UI_MainHome_Stage::ChangeStage() {
  if (isAllClear) {
    if (nextPlay) nextPlay->SetActive(false);
    return;
  }
  // subStage is -1 when the page has nothing cleared, which gives button 0.
  Stage_Btn* next = ButtonAt(stage, subStage + 1);
  if (!next || !nextPlay) return;
  Object& button = next->Owner();
  RectTransform::Of(*nextPlay).SetParent(button, false);
  // The hero picture stands over the marker, so it is not hidden under it.
  if (next->characterList) next->characterList->Owner().SetAsLastSibling();
  next->isCanPlay = true;
  next->CheckBtn();
  nextPlay->SetActive(true);
}

Stage_Btn* UI_MainHome_Stage::ClickedButton() const { return clickedStage ? clickedStage->Get<Stage_Btn>() : nullptr; }

void UI_MainHome_Stage::ClickButton_Stage() {
  ClickSound();
  UiEvents* events = UiEvents::Current();
  Object* pressed = events ? events->Selected() : nullptr;
  Stage_Btn* button = pressed ? pressed->Get<Stage_Btn>() : nullptr;
  if (!button) return;
  // The button and the selection are stored before MissionPopup runs, because it reads both. Page
  // 2, button 3 is stored as stage 3, sub-level 4.
  clickedStage = *pressed;
  const int page = button->stage_Page_Parent ? button->stage_Page_Parent->stageNum : 0;
  MainManager::Instance().dataContainer().SetSelectedStage(page + 1, button->subStageNum + 1);
  if (uI_MainHome_Parent) uI_MainHome_Parent->MissionPopup();
  const int progress = lobby_tutorial::Progress();
  if (progress == 3 || progress == 4) lobby_tutorial::Call();
}

void UI_MainHome_Stage::ClickButton_GameStart() {
  ClickSound();
  if (uI_MainHome_Parent) uI_MainHome_Parent->MissionPopup();
}

void UI_MainHome_Stage::ClickButton_Previous() {
  ClickSound();
  // Provisional: ValueChange sets it again from the page view.
  --scrollValue;
  if (scrollSnap) scrollSnap->PreviousPage();
}

void UI_MainHome_Stage::ClickButton_Next() {
  ClickSound();
  ++scrollValue;
  if (scrollSnap) scrollSnap->NextPage();
}

void UI_MainHome_Stage::ClickSound() { lobby_ui::ClickSound(); }

}  // namespace ember
