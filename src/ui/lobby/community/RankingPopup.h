#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/LanguageData.h"
#include "data/UmulData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "net/ReplyRecords.h"
#include "platform/Color.h"
#include "ui/lobby/community/ScreenTexts.h"

namespace ember {

class UI_ChattingPanel;
class UI_Ranking;

/// The frame colour of a grade: 2 blue, 3 magenta, 4 gold, anything else white.
platform::Color GradeColor(int grade);

/// What the record text is made of besides the reply: the base stats of the other player's first hero and the
/// name of their best stage.
struct RecordFacts {
  std::string attack = "0", defense = "0", life = "0";
  std::string stageName;
};

/// The other player's record as one text, in English for language 1 and in Korean for every other.
std::string OtherPlayerRecord(const api::UserInfoTarget& user, const RecordFacts& facts, int langIdx);

/// Blocks ("9005") or reports ("9004", with the typed reason) the player whose record was asked for last; the
/// reply completes it under the sender "UserBlockReport".
void SendUserBlockReport(const char* actionType, const std::string* reason);

/// One of the other player's equipped relics: its well and the record it shows in the detail panel.
struct OtherRelicSlot {
  Ref<Image> umulBtn, umulIconBtn;
  Ref<Button> button;
  RelicSlot record;
};

/// The other player's pop-up, opened from a ranking line or a chat message: their portrait, level and name,
/// their attack team framed by grade, their record, their equipped relics with a detail panel of ten levels,
/// and the block and report panels with their shared completion panel.
class RankingPopup : public Behaviour<RankingPopup>, public Retexted {
public:
  static constexpr int kTeam = 3;
  static constexpr int kRelics = 9;
  static constexpr int kLevels = 10;

  Ref<Object> mainPanel;
  Ref<Image> userIcon;
  std::array<Ref<Image>, kTeam> userCharIcon, userCharBackg;
  Ref<Label> userLevelTxt, userNameTxt, userRecord;
  std::array<OtherRelicSlot, kRelics> userUmulDict;
  Ref<Object> updatePanel;
  Ref<Image> updateImage;
  Ref<Label> updateName, updateLevel, umuleffectTxt;
  std::array<Ref<Label>, kLevels> updateString;
  Ref<Object> message_block, message_report, userBlockDone;
  /// Offered for other players only: a player can neither block nor report themself.
  Ref<Object> blockButton, reportButton;
  Ref<Label> message_block_userName, message_report_userName;
  Ref<InputField> message_report_context;
  Ref<UI_Ranking> ranking;
  Ref<UI_ChattingPanel> chat;
  Ref<ScreenTexts> texts;
  /// The home page's table, whose stage names the record names the best stage by.
  LanguageData stageNames;

  void SetActive_popup(bool isOn);
  void Set_RankingPopup();
  void Set_RelicInfo();
  void ClickButton_Umul(int index);
  void SetActive_UpdatePanel(bool isOn);
  void ActiveFalse_UpdatePanel();
  void ClickButton_Block(bool isOn);
  void ClickButton_Report(bool isOn);
  void ActiveFalse_Block();
  void ActiveFalse_Report();
  void CurrentUser_Block();
  void CurrentUser_Report();
  void BlockProcessDone(bool isOn);
  void ActionBlock();
  void OnClick_BlockDone();
  void ActionSetActive_popup();
  bool IsShown() const;
  void LanguageChanged() override;

  void OnFirstFrame() override;

private:
  void BackTo(void (RankingPopup::*action)());
  RecordFacts Facts() const;
};

}  // namespace ember
