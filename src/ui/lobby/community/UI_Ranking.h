#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/ReplyScreens.h"
#include "ui/lobby/community/ScreenTexts.h"

namespace ember {

class DataContainer;
class Rank;
class RankingPopup;

/// A surviving time as the boards show it: hours (not wrapped at a day), minutes and seconds, two digits each,
/// with the units of the language (Korean 0, English 1 and 2; none for any other).
std::string SurvivalTimeText(int seconds, int langIdx);

/// The ranking screen of the lobby: the stage board and the infinite-mode board, each with the player's own
/// standing above a list of up to 99 other players. A listed player opens their record in the other player's
/// pop-up; the opponent and dungeon tabs stand greyed out.
class UI_Ranking : public Behaviour<UI_Ranking>, public RankingScreen, public Retexted {
public:
  static constexpr int kBoardRows = 100;  ///< the own row and 99 listed players

  Ref<Object> all_RankingPanel, page, page_Infinity;
  Ref<Label> stage_text_Rank, stage_text_Nickname, stage_text_levelNum, stage_text_StageAccStep,
      stage_text_CurrentStageStep;
  Ref<Image> stage_image_Profile;
  Ref<Label> infinity_text_Rank, infinity_text_Nickname, infinity_text_levelNum, infinity_text_time;
  Ref<Image> infinity_image_Profile;
  Ref<Button> button_Stage, button_Infinity, button_PVP, button_Dungeon;
  /// The pools of lines, made once; a board shows as many as it has listed players.
  std::vector<Ref<Rank>> rankStageList, rankInfinityList;
  /// Shown in place of the lines while a board lists nobody.
  Ref<Object> emptyStage, emptyInfinity;
  Ref<RankingPopup> popup;
  /// Leaves for the home page: the menu bar's home action, set by the lobby.
  std::function<void()> goHome;

  void Init_UI_Ranking();
  void Enable_Ranking(bool isOn);
  void Start_UI_Ranking();
  void CallApiRank(int actionType, int pageNum, int pageSize);
  void ClickButton_Stage();
  void ClickButton_Infinity();
  /// Asks the server for the record of the player on a pressed line.
  void ClickButton_Rankbtn(const Rank& line);
  void ActionEnable_Ranking();
  void ActionFromRankingToMainHome();
  bool IsShown() const;
  bool ShowsInfinity() const { return showsInfinity_; }

  // What the reply handlers ask of it.
  void CreateRankPool_RankStage() override;
  void CreateRankPool_RankInfinity() override;
  void Reset_RanktoStage() override;
  void ShowTargetUser() override;
  void BlockProcessDone() override;
  void LanguageChanged() override;

  void OnCreate() override;

private:
  void ResetButton();
  void ChooseTab(Button& tab);
  void RefreshInfinity();
  static int ListedCount(size_t rows);
  bool showsInfinity_ = false;
  int stageLines_ = 0, infinityLines_ = 0;
};

}  // namespace ember
