/*
 * Gathers the buttons under the panel and passes their readiness on to the stage map under the
 * page's sibling index, which counts from 0.
 */
#include "ui/lobby/Stage_Page.h"

#include "core/MainManager.h"
#include "engine/scene/Object.h"
#include "ui/lobby/Stage_Btn.h"
#include "ui/lobby/UI_MainHome_Stage.h"

namespace ember {

void Stage_Page::OnCreate() {
  stageNum = Owner().SiblingIndex();
  stage_BtnList.clear();
  if (!panel) return;
  for (size_t i = 0; i < panel->ChildCount(); ++i) stage_BtnList.emplace_back(panel->ChildAt(i).Get<Stage_Btn>());
}

void Stage_Page::OnFirstFrame() {
  if (!locker) return;
  const DataContainer& data = MainManager::Instance().dataContainer();
  // userStage counts from 1, so with userStage 3 and level 4 pages 0 to 2 are open; at level 9
  // page 3 opens too.
  const bool finishedBefore = stageNum == data.userStage && data.userStageLevel == 9;
  locker->SetActive(stageNum >= data.userStage && stageNum != 0 && !finishedBefore);
}

void Stage_Page::Init_Page(int) {
  for (const Ref<Stage_Btn>& button : stage_BtnList) {
    if (!button) return;
  }
  if (uI_MainHome_Stage_Parent) uI_MainHome_Stage_Parent->Init_Stage(stageNum);
}

}  // namespace ember
