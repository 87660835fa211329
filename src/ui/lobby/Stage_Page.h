#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Object;
class Stage_Btn;
class UI_MainHome_Stage;

/// One stage of the stage map: its nine sub-level buttons under `panel`, and a lock over it while the
/// stage before is not cleared.
class Stage_Page : public Behaviour<Stage_Page> {
public:
  int stageNum = 0;
  Ref<Object> panel;
  Ref<Object> locker;
  Ref<UI_MainHome_Stage> uI_MainHome_Stage_Parent;
  std::vector<Ref<Stage_Btn>> stage_BtnList;

  void OnCreate() override;
  void OnFirstFrame() override;
  /// A button of this page is ready; once all are, the map evaluates this page.
  void Init_Page(int subStageNum);
};

}  // namespace ember
