#pragma once

#include <string>

#include "data/LanguageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class BackButton;
class Image;
class InputField;
class Label;
class LobbyScreens;
class Object;
class RectTransform;
struct StageInfo;
class UI_MainHome_Stage;

/// The lobby's home page: the stage map, the food counter, the infinite-mode button, the ways to the
/// ranking, battle pass, mail and achievements, and the stage pop-up that starts a sub-level.
class UI_MainHome : public Behaviour<UI_MainHome> {
public:
  /// Where the home page's texts sit in its table.
  struct Texts {
    static constexpr int kLevelWord = 0;   ///< after the sub-level's number in the pop-up's title
    static constexpr int kFirstQuest = 1;  ///< quest names 1..12 follow
    static constexpr int kStart = 13, kCancel = 14, kSpeedUp = 15;
    static constexpr int kFirstStageName = 16;  ///< stage names 1..10 follow
  };

  Ref<Object> all_MainHomePanel, bg, stage, food, SubMenu1, SubMenu2, Button_infiniteMode;
  Ref<Label> image_tile2_QuestInfo;
  Ref<RectTransform> rect_popup_MyTeamInfo;
  float noClearPosY = 0, noClearHeight = 0;
  /// The team rectangle's place and height in a cleared sub-level's pop-up, which has one row less.
  float clearPosY = -26.75f, clearHeight = 548.4f;
  Ref<LobbyScreens> lobby;
  Ref<UI_MainHome_Stage> uI_MainHome_Stage;
  Ref<Label> text_Food;
  /// Debug fields: both stay empty, since neither the session token nor the account's id may show.
  Ref<InputField> input_token, input_UID;
  Ref<Object> notice_Mail, notice_Achieve;
  Ref<Object> missionPopup;
  Ref<Label> text_TitleName;
  Ref<Object> charFrame, goldFrame, cardFrame, clearPanel, noClearPanel;
  Ref<Label> text_speedUp;
  Ref<Image> charImage;
  Ref<Label> noClearStart, noClearCancle;
  /// The stage table, to name each sub-level's quest; without it the quest line keeps its text.
  const StageInfo* stageInfo = nullptr;
  /// The page's texts in both languages.
  LanguageData texts;

  void OnFirstFrame() override;

  void Init_UI_MainHome();
  void Enable_MainHome(bool isOn);
  void Start_UI_MainHome();
  void SetVisible_MailNotice(bool isOn);
  void SetVisible_AchieveNotice(bool isOn);

  void MissionPopup();
  /// The bonus hero's picture for a stage's sub-level 5 or 9, or the empty name.
  std::string GetCharSprite(int stageNum, int levelNum) const;

  void ClickButton_MissionPopupStart();
  void ClickButton_SpeedUpStart();
  /// The speed-up ad's reward.
  void SpeedUpAD();
  void ClickButton_MissionPopupCancle();
  void ClickButton_infiniteMode();
  void ClickButton_Mail();
  void ActionMainHome();
  void ClickButton_Ranking();
  void ClickButton_BattlePass();
  void ClickButton_Food();
  void ClickButton_Achieve();
  void ClickButton_ExitTest();

private:
  /// Whether the team can set out: food left and a first team member; otherwise the lobby says why.
  bool CanSetOut();
  void ShowMessage(int number);
  BackButton* Back() const;
};

}  // namespace ember
