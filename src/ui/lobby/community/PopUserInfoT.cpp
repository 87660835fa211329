/*
 * Fills a small pop-up with another player's record from the shared reply and runs its block and
 * report questions. ResetUserInfo writes the labels, then the team, and shows the pop-up last.
 * AskAction notes in isBlockAction which question is open, and OnClick_ActionOK reads it to choose
 * the request. The confirm panel stays open after sending, until OnClick_BlockDone closes it with
 * the rest.
 */
#include "ui/lobby/community/PopUserInfoT.h"

#include "core/MainManager.h"
#include "data/PackedList.h"
#include "engine/scene/Object.h"
#include "ui/lobby/community/CharAvatarPrefab.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/community/RankingPopup.h"
#include "ui/lobby/community/UI_ChattingPanel.h"

namespace ember {
namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetTypedText(text);
}

}  // namespace

std::string PopUserInfoT::Word(int text) const { return texts ? texts->Text(text) : std::string(); }

void PopUserInfoT::ResetUserInfo() {
  MainManager& mm = MainManager::Instance();
  const api::UserInfoTarget& user = mm.records().userInfoT;
  userId = user.nickname;
  userSeq = mm.records().currTargetUserSeq;
  userImgSeq = user.representChar;
  if (profileImg) {
    // An empty sprite name leaves the picture that is already there.
    if (SpriteName face = mm.tables->imageContainer.GetCharSprite(lobby::Number(user.representChar)); !face.empty())
      profileImg->sprite = face;
  }
  Write(levelTxt, user.userLevel);
  Write(nicknameTxt, user.nickname);
  // The ranks come as stage, infinite mode and opponent mode.
  const std::vector<std::string> ranks = packed::Split(user.ranking, '|');
  // A short list gives blanks instead of reading past its end: "12|5|40" puts 40 in the opponent
  // line and 5 in the infinite one, while "12" leaves both without a number.
  auto rank = [&ranks](size_t i) { return i < ranks.size() ? ranks[i] : std::string(); };
  Write(battleRankTxt, Word(kPvpRank) + rank(2));
  Write(recordTxt, Word(kRecord) + user.combatTotalWin + " / " + user.combatTotalLose);
  Write(infiniteRankTxt, Word(kInfiniteRank) + rank(1));
  Write(infiniteCountTxt, Word(kInfiniteProgress) + user.totalStageClear);
  ResetAvatarList();
  Owner().SetActive(true);
}

void PopUserInfoT::ResetAvatarList() {
  MainManager& mm = MainManager::Instance();
  const std::vector<api::CharInfoData>& team = mm.records().userInfoT.characterInfoList;
  const std::string* frames[] = {&charNormalSprite, &charMagicSprite, &charEpicSprite, &charLegendSprite};
  // Every avatar is hidden first, because a team smaller than the previous one would otherwise
  // leave old heroes showing.
  for (const Ref<CharAvatarPrefab>& avatar : charAvatarPrefabList)
    if (avatar) avatar->Owner().SetActive(false);
  for (size_t i = 0; i < team.size() && i < charAvatarPrefabList.size(); ++i) {
    CharAvatarPrefab* avatar = charAvatarPrefabList[i].Get();
    if (!avatar) continue;
    const int grade = lobby::Number(team[i].charGrade);
    // Grades 1 to 4 pick entries 0 to 3, so grade 3 takes the epic sprite; any other grade,
    // including the 0 from unreadable text, keeps the frame as it is.
    if (avatar->frameImg && grade >= 1 && grade <= 4) avatar->frameImg->sprite = *frames[grade - 1];
    if (avatar->charImg) {
      if (SpriteName face = mm.tables->imageContainer.GetCharSprite(team[i].charType); !face.empty())
        avatar->charImg->sprite = face;
    }
    if (avatar->levelTxt) avatar->levelTxt->SetText(team[i].charLevel);
    avatar->Owner().SetActive(true);
  }
}

void PopUserInfoT::AskAction(bool block) {
  isBlockAction = block;
  Show(popActionObj, true);
  Write(actionMsgTxt, Word(block ? kBlockThisUser : kReportThisUser));
  // Only a report carries a typed reason, so the field is hidden for a block.
  if (reportInputField) reportInputField->Owner().SetActive(!block);
  Write(userIDTxt, MainManager::Instance().records().userInfoT.nickname);
}

void PopUserInfoT::OnClick_ActionOK() {
  // The target does not come from userSeq: SendUserBlockReport reads it from the client's call
  // record.
  if (isBlockAction) return SendUserBlockReport("9005", nullptr);
  SendUserBlockReport("9004", reportInputField ? &reportInputField->Text() : nullptr);
}

void PopUserInfoT::OnClick_ActionCancel() { Show(popActionObj, false); }

void PopUserInfoT::BlockProcessDone() { Show(popBlockDone, true); }

void PopUserInfoT::OnClick_BlockDone() {
  lobby::ClickSound();
  Show(popBlockDone, false);
  Show(popActionObj, false);
  if (chat) chat->InitChatSystem();
  Owner().SetActive(false);
}

void PopUserInfoT::OnClick_Close() {
  lobby::ClickSound();
  Owner().SetActive(false);
}

}  // namespace ember
