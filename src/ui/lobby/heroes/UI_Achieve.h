#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "net/ReplyRecords.h"
#include "net/ReplyScreens.h"

namespace ember {

class UI_Achieve;

/// One quest of the list: its progress, its reward and the claim button, or the claimed mark.
class AchievePanel : public Behaviour<AchievePanel> {
public:
  Ref<UI_Achieve> parentPanel;
  int questClass = 0;
  int questSeq = 0;
  int currAchieveNum = 0, maxAchieveNum = 0;
  bool isrewardYN = false;
  std::string rewardCode;
  Ref<Label> achieveName, achieveNumTxt, text_RewardCount, rewardBtnTxt;
  Ref<Slider> achievePercent;
  Ref<Image> rewardSprite;
  Ref<Button> rewardBtn;
  Ref<Object> panel_GetReward;

  void Click_RewardBtn();
  /// Writes one quest row; returns whether its reward waits to be claimed.
  bool Show(const api::QuestListInfo& quest);
};

/// The achievements: the quests the server tracks in seven classes, one tab each with a dot when a reward
/// waits, and the claim that asks the server for it. Its list also tells how far the tutorial has come.
class UI_Achieve : public Behaviour<UI_Achieve>, public AchieveScreen {
public:
  static constexpr int kClasses = 7;
  static constexpr int kClaimedText = 9;

  Ref<Object> allAchievePanel, achievePanel_contentPage;
  Ref<AchievePanel> achievePanelPrefab;
  Ref<ScrollView> achieveScroll;
  std::vector<Ref<Image>> achieveTab;
  std::vector<Ref<Object>> notice_Achieves;
  std::vector<Ref<AchievePanel>> achievePanels;
  std::vector<int> rewardCnt = std::vector<int>(9, 0);
  int clickedQuest = 1;
  bool isNowOn = false;
  /// The tutorial step the quest list says comes next, once the list has arrived.
  int tutorialStep = 0;
  std::function<void()> onClose;
  /// The screen's words; entry 9 marks a claimed quest.
  std::function<const std::string&(int)> text;

  void Enable_UIAchieve(bool isOn);
  void ActiveFalse_AchievePanel();
  void Click_QuestBtn(int tab);
  void Clicked_QuestPanel();
  void Get_RewradBtn(AchievePanel& row);
  void Set_NoticeVisible();

  void StartOnTutorialTab() override;
  void Reset_UI_AchivePanel() override;
  void Call_QuestApi() override;

  /// The quests in the list's order: by id, as text.
  static std::vector<api::QuestListInfo> Sorted(const std::vector<api::QuestListInfo>& quests);
  /// The step after the last finished tutorial quest (ids 2 to 8), given the stored step; 0 when none.
  static int TutorialStepFrom(const std::vector<api::QuestListInfo>& quests, int stored, int* storedAfter);

private:
  void Fill(bool makeRows);
  void TintTabs(int chosen);
};

}  // namespace ember
