#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "platform/Color.h"
#include "ui/lobby/community/ScreenTexts.h"

namespace ember {

class CharAvatarPrefab;
class UI_ChattingPanel;

/// A simpler pop-up of another player's record, beside the full one: portrait, level, name, ranks, record and
/// attack team, with block and report behind one confirm panel. The lobby holds it hidden; nothing opens it.
class PopUserInfoT : public Behaviour<PopUserInfoT> {
public:
  /// Rows of the other player's table that this pop-up adds.
  enum Texts { kPvpRank = 15, kRecord, kInfiniteRank, kInfiniteProgress, kBlockThisUser, kReportThisUser };

  std::string userId, userSeq, userImgSeq;
  Ref<Image> profileImg;
  Ref<Label> levelTxt, nicknameTxt, battleRankTxt, recordTxt, infiniteRankTxt, infiniteCountTxt, blockTxt, reportTxt,
      stageTxt, battleTxt;
  Ref<Image> stageImg, battleImg;
  platform::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  std::vector<Ref<CharAvatarPrefab>> charAvatarPrefabList;
  Ref<Object> popActionObj, popBlockDone;
  bool isBlockAction = false;
  Ref<InputField> reportInputField;
  Ref<Label> userIDTxt, actionMsgTxt;
  std::string charNormalSprite, charMagicSprite, charEpicSprite, charLegendSprite;
  Ref<ScreenTexts> texts;
  Ref<UI_ChattingPanel> chat;

  void ResetUserInfo();
  void ResetAvatarList();
  void OnClick_Block() { AskAction(true); }
  void OnClick_Report() { AskAction(false); }
  void OnClick_ActionOK();
  void OnClick_ActionCancel();
  void BlockProcessDone();
  void OnClick_BlockDone();
  void OnClick_Close();
  void OnClick_Stage() {}
  void OnClick_Battle() {}

private:
  void AskAction(bool block);
  std::string Word(int text) const;
};

}  // namespace ember
