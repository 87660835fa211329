#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Object;
class PageView;
class RectTransform;
class Stage_Btn;
class Stage_Page;
class UI_MainHome;

/// The stage map of the home page: ten stage pages that the player swipes through, which sub-levels are
/// cleared and playable, and the marker on the next one to play. It opens at the page last shown, or on a
/// first visit at the page of the next sub-level.
class UI_MainHome_Stage : public Behaviour<UI_MainHome_Stage> {
public:
  Ref<PageView> scrollSnap;
  Ref<Object> scroll_Stage;
  Ref<Object> content;
  Ref<Object> prevBtn, NextBtn;
  Ref<Object> nextPlay;
  Ref<Object> startBtn;
  int scrollValue = 0;
  int scrollMaxValue = 0;
  /// Page and button index of the last cleared sub-level (-1: none on that page).
  int stage = 0;
  int subStage = 0;
  int ServerStage = 0, ServerSubStage = 0;
  bool isFirst = false;
  bool isAllClear = false;
  Ref<Object> clickedStage;
  std::vector<Ref<Stage_Page>> stage_PageList;
  std::vector<bool> initFinish;
  Ref<UI_MainHome> uI_MainHome_Parent;

  void OnCreate() override;

  void Set_Stage();
  void Set_Scroll_Snap();
  void ValueChange();
  /// A page's buttons are ready; once every page's are, every button is told its state.
  void Init_Stage(int stageNum);
  void ChangeStage();

  /// The pressed sub-level button: select it and open the stage pop-up.
  void ClickButton_Stage();
  void ClickButton_GameStart();
  void ClickButton_Previous();
  void ClickButton_Next();
  void ClickSound();

  /// The pressed sub-level's button, if a sub-level was pressed.
  Stage_Btn* ClickedButton() const;
  Stage_Btn* ButtonAt(int page, int button) const;
};

}  // namespace ember
