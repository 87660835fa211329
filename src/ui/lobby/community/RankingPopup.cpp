/*
 * Shows another player's record and lets the user block or report them. Set_RankingPopup clears
 * the previous player's slots and refills them from the shared reply, with Facts and
 * OtherPlayerRecord building the text and Set_RelicInfo filling the wells; SetActive_popup shows
 * or hides the panel separately. Opening the relic, block or report panel points the back key at
 * that panel's closing method, which then points it back at ActionSetActive_popup.
 * SendUserBlockReport is a free function, so the simpler record pop-up sends its requests through
 * it too.
 */
#include "ui/lobby/community/RankingPopup.h"

#include <fmt/format.h>

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "data/DataContainer.h"
#include "data/PackedList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/util/Numbers.h"
#include "net/CallApiManager.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/community/UI_ChattingPanel.h"
#include "ui/lobby/community/UI_Ranking.h"

namespace ember {

namespace {

constexpr int kStageNameText = 0;  // "Stage @" in the pop-up's table
constexpr int kStages = 10;

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Returns a reference, so the fallback for a missing piece is a static string that outlives the
// call.
const std::string& Piece(const std::vector<std::string>& pieces, size_t i) {
  static const std::string none;
  return i < pieces.size() ? pieces[i] : none;
}

// Empty pieces are not counted: "3||7|" gives 2.
int NonEmptyPieces(const std::string& list) {
  int count = 0;
  for (const std::string& piece : packed::Split(list, '|')) count += piece.empty() ? 0 : 1;
  return count;
}

}  // namespace

platform::Color GradeColor(int grade) {
  switch (grade) {
    case 2: return {0, 100 / 255.0f, 1, 1};
    case 3: return {1, 0, 1, 1};
    case 4: return {1, 200 / 255.0f, 0, 1};
    default: return {1, 1, 1, 1};
  }
}

// The reply packs several values into lists split at '|'. The ranking holds the stage, endless and
// versus ranks in that order; etcInfo holds the best endless time, the number of relics and the
// number of heroes, so its pieces 2 and 1 are printed in reverse. A missing piece prints as
// nothing. Both formats take the same arguments in the same order, so a new value has to go into
// both.
std::string OtherPlayerRecord(const api::UserInfoTarget& user, const RecordFacts& facts, int langIdx) {
  const std::vector<std::string> ranks = packed::Split(user.ranking, '|');
  const std::vector<std::string> etc = packed::Split(user.etcInfo, '|');
  const std::string step = user.stageLevel == "0" ? "1" : user.stageLevel;
  const int runes = NonEmptyPieces(user.pstInfo);
  auto rank = [&](int i) { return Piece(ranks, i); };
  auto extra = [&](int i) { return Piece(etc, i); };
  if (langIdx == 1) {
    return fmt::format(
        "Record: {} wins, {} losses\nAttack: {}\nDefense: {}\nHP: {}\n-----------------------------\n"
        "Stages cleared: {}\nBest stage: {} - step {}\nBest endless time: {}\nStage rank: {}\nEndless rank: {}\n"
        "Versus rank: {}\nHeroes: {}\nActive runes: {}\nRelics: {}",
        user.combatTotalWin, user.combatTotalLose, facts.attack, facts.defense, facts.life, user.totalStageClear,
        facts.stageName, step, extra(0), rank(0), rank(1), rank(2), extra(2), runes, extra(1));
  }
  return fmt::format(
      "전적: {}승 {}패\n공격력: {}\n방어력: {}\n생명력: {}\n-----------------------------\n스테이지: {}회 클리어\n"
      "최고 스테이지: {} {}단계\n무한모드 최고 시간: {}\n스테이지 순위: {}위\n무한모드 순위: {}위\n대전 순위: {}위\n"
      "보유 캐릭터 수: {}개\n룬 개수: {}개\n보유 유물 개수: {}개",
      user.combatTotalWin, user.combatTotalLose, facts.attack, facts.defense, facts.life, user.totalStageClear,
      facts.stageName, step, extra(0), rank(0), rank(1), rank(2), extra(2), runes, extra(1));
}

void RankingPopup::OnFirstFrame() {
  Show(mainPanel, false);
  Show(message_report, false);
  Show(message_block, false);
  Show(userBlockDone, false);
}

bool RankingPopup::IsShown() const { return mainPanel && mainPanel->ActiveSelf(); }

void RankingPopup::BackTo(void (RankingPopup::*action)()) {
  if (BackButton* back = lobby::Back()) back->SetActionBackButton_UserInfo(Bind(*this, action));
}

// The key's action is set on closing as well as on opening. The question stored in userInfoShown
// captures a Ref instead of a bare this and tests it before use.
void RankingPopup::SetActive_popup(bool isOn) {
  Show(mainPanel, isOn);
  BackTo(&RankingPopup::ActionSetActive_popup);
  if (BackButton* back = lobby::Back())
    back->userInfoShown = [self = Ref<RankingPopup>(*this)] { return self && self->IsShown(); };
}

RecordFacts RankingPopup::Facts() const {
  RecordFacts facts;
  api::UserInfoTarget& user = MainManager::Instance().records().userInfoT;
  // Although the method is const, this writes into the shared reply record: a best stage of "0"
  // becomes "1" there and stays so for later readers.
  if (user.stage == "0") user.stage = "1";
  const DataContainer& data = MainManager::Instance().dataContainer();
  if (!user.characterInfoList.empty()) {
    // Character types count from 1 and table rows from 0, so type 1 reads row 0; a type outside
    // the table keeps the "0" stats.
    const int row = user.characterInfoList[0].charType - 1;
    if (row >= 0 && row < static_cast<int>(data.characterInfoList.size())) {
      const CharacterInfo& hero = data.characterInfoList[row];
      // This replaces the whole struct, stage name included, so stageName has to be set after it.
      facts = {hero.stat_Attack, hero.stat_Defense, hero.stat_Life, {}};
    }
  }
  // Stages 1 to 10 read consecutive rows of the home table, stage 10 being kFirstStageName + 9.
  // Text that is not a number counts as 0 and takes the fallback below.
  const int stage = lobby::Number(user.stage);
  std::string name = stage >= 1 && stage <= kStages
                         ? stageNames.GetText(UI_MainHome::Texts::kFirstStageName + stage - 1)
                         : std::string();
  if (name.empty()) {  // past the last stage, or no table: the stage by its number
    name = texts ? texts->Text(kStageNameText) : std::string("@");
    // Only the first '@' is replaced: "Stage @" with stage "12" becomes "Stage 12". Without a
    // table the name is just the number.
    if (auto at = name.find('@'); at != std::string::npos) name.replace(at, 1, user.stage);
  }
  facts.stageName = name;
  return facts;
}

void RankingPopup::Set_RankingPopup() {
  MainManager& mm = MainManager::Instance();
  const api::UserInfoTarget& user = mm.records().userInfoT;
  const ImageContainer& images = mm.tables->imageContainer;
  if (userIcon) {
    if (SpriteName face = images.GetCharSprite(lobby::Number(user.representChar)); !face.empty())
      userIcon->sprite = face;
    userIcon->Owner().SetActive(true);
  }
  Show(updatePanel, false);
  // Slots are reset before filling, since this player may have fewer heroes or relics than the
  // last one and the leftover slots would still show the old ones.
  for (int i = 0; i < kTeam; ++i) {
    if (userCharBackg[i]) userCharBackg[i]->color = GradeColor(1);
    if (userCharIcon[i]) userCharIcon[i]->Owner().SetActive(false);
  }
  for (OtherRelicSlot& slot : userUmulDict) {
    if (slot.umulBtn) slot.umulBtn->color = GradeColor(1);
    if (slot.umulIconBtn) slot.umulIconBtn->Owner().SetActive(false);
    if (slot.button) slot.button->SetInteractable(false);
    slot.record = {};
  }
  for (size_t i = 0; i < user.characterInfoList.size() && i < kTeam; ++i) {
    const api::CharInfoData& hero = user.characterInfoList[i];
    if (userCharIcon[i]) {
      if (SpriteName face = images.GetCharSprite(hero.charType); !face.empty()) userCharIcon[i]->sprite = face;
      userCharIcon[i]->Owner().SetActive(true);
    }
    if (userCharBackg[i]) userCharBackg[i]->color = GradeColor(lobby::Number(hero.charGrade));
  }
  if (userLevelTxt) userLevelTxt->SetText(user.userLevel);
  if (userNameTxt) userNameTxt->SetTypedText(user.nickname);
  if (userRecord) userRecord->SetTypedText(OtherPlayerRecord(user, Facts(), mm.langIdx));
  Set_RelicInfo();
  // The boards list the player among the others, so their own record opens here too.
  const CallApiManager* client = lobby::Client();
  // Without a client this is false, and both buttons are offered.
  const bool own = client && client->apiCallData.targetUserSeq == mm.records().userInfo.userSeq;
  Show(blockButton, !own);
  Show(reportButton, !own);
}

// The record is one finished string, so a change of language has to build it again from the stored
// reply; a hidden pop-up skips this.
void RankingPopup::LanguageChanged() {
  if (IsShown() && userRecord) {
    userRecord->SetTypedText(
        OtherPlayerRecord(MainManager::Instance().records().userInfoT, Facts(), MainManager::Instance().langIdx));
  }
}

// Relies on Set_RankingPopup having reset the wells just before. Relics whose itemSlot is 1 fill
// them from the front without gaps: with slots 0, 1, 1 in the reply, the second relic goes to well
// 0 and the third to well 1. A tenth match ends the loop.
void RankingPopup::Set_RelicInfo() {
  MainManager& mm = MainManager::Instance();
  const ImageContainer& images = mm.tables->imageContainer;
  size_t k = 0;
  for (const api::UmulListInfo& relic : mm.records().userInfoT.relicItemList) {
    if (relic.itemSlot != 1) continue;
    if (k >= userUmulDict.size()) break;
    OtherRelicSlot& slot = userUmulDict[k++];
    UmulData& data = slot.record.umulData;
    data.itemSlot = relic.itemSlot;
    data.itemSeq = relic.itemSeq;
    data.itemGrade = std::to_string(relic.itemGrade);
    data.itemCode = relic.itemCode;
    data.itemCount = relic.itemCount;
    data.itemUpgrade = relic.itemUpgrade;
    if (const RelicData* row = mm.tables->relicContainer.FindRelicData(relic.itemCode)) {
      data.upgradeVal = lobby::Decimal(row->relicPlusValue);
      data.itemName = row->relicName;
    }
    // The option is a key and a value joined by '_': "12_3.5" gives key 12 and value 3.5, and a
    // missing part counts as 0.
    const std::vector<std::string> option = packed::Split(relic.itemOption, '_');
    slot.record.itemOption_key = lobby::Number(Piece(option, 0));
    slot.record.itemOption_value = lobby::Decimal(Piece(option, 1));
    data.umulImage = images.GetRelicImage(lobby::Number(relic.itemCode));
    if (slot.umulIconBtn) {
      if (!data.umulImage.empty()) slot.umulIconBtn->sprite = data.umulImage;
      slot.umulIconBtn->Owner().SetActive(true);
    }
    if (slot.button) slot.button->SetInteractable(true);
    if (slot.umulBtn) slot.umulBtn->color = GradeColor(relic.itemGrade);
  }
}

void RankingPopup::SetActive_UpdatePanel(bool isOn) {
  lobby::ClickSound();
  Show(updatePanel, isOn);
}

void RankingPopup::ClickButton_Umul(int index) {
  SetActive_UpdatePanel(true);
  // The back step is stored before the checks below, so the key can close the panel even when they
  // return early.
  BackTo(&RankingPopup::ActiveFalse_UpdatePanel);
  if (index < 0 || index >= kRelics) return;
  const RelicSlot& slot = userUmulDict[index].record;
  if (slot.umulData.itemSlot != 1) return;
  const SkillContainer& skills = MainManager::Instance().tables->skillContainer;
  if (updateImage && !slot.umulData.umulImage.empty()) updateImage->sprite = slot.umulData.umulImage;
  if (updateName) updateName->SetText(slot.umulData.itemName);
  // Upgrades count from 0 and shown levels from 1: upgrade 3 reads "Lv.4" and later picks
  // effects[3], the text of that same level.
  const int upgrade = lobby::Number(slot.umulData.itemUpgrade);
  if (updateLevel) updateLevel->SetText(fmt::format("Lv.{}", upgrade + 1));
  std::array<std::string, kLevels> effects;
  for (int i = 0; i < kLevels; ++i) {
    // Each level adds one upgradeVal to the base: with 5 and 2, level 1 is 5 and level 10 is 5 + 2
    // * 9 = 23.
    const float value = slot.itemOption_value + slot.umulData.upgradeVal * static_cast<float>(i);
    effects[i] = skills.GetSkillTip(std::to_string(slot.itemOption_key), FloatText(value));
    if (updateString[i]) updateString[i]->SetText(fmt::format("Lv{}. {}", i + 1, effects[i]));
  }
  if (umuleffectTxt && upgrade >= 0 && upgrade < kLevels) umuleffectTxt->SetText(effects[upgrade]);
}

void RankingPopup::ActiveFalse_UpdatePanel() {
  Show(updatePanel, false);
  BackTo(&RankingPopup::ActionSetActive_popup);
}

// The block and report panels exclude each other, so each button also hides the other's panel.
void RankingPopup::ClickButton_Block(bool isOn) {
  lobby::ClickSound();
  Show(message_block, isOn);
  Show(message_report, false);
  if (!isOn) return;
  if (message_block_userName)
    message_block_userName->SetTypedText(MainManager::Instance().records().userInfoT.nickname);
  BackTo(&RankingPopup::ActiveFalse_Block);
}

void RankingPopup::ClickButton_Report(bool isOn) {
  lobby::ClickSound();
  Show(message_report, isOn);
  Show(message_block, false);
  if (!isOn) return;
  if (message_report_userName) {
    message_report_userName->SetTypedText(MainManager::Instance().records().userInfoT.nickname);
  }
  BackTo(&RankingPopup::ActiveFalse_Report);
}

void RankingPopup::ActiveFalse_Block() {
  Show(message_block, false);
  BackTo(&RankingPopup::ActionSetActive_popup);
}

void RankingPopup::ActiveFalse_Report() {
  Show(message_report, false);
  BackTo(&RankingPopup::ActionSetActive_popup);
}

// The fields must be written before Chain, which starts the client on the call record as it
// stands. Without a client only the click is heard.
void SendUserBlockReport(const char* actionType, const std::string* reason) {
  lobby::ClickSound();
  CallApiManager* client = lobby::Client();
  if (!client) return;
  api::ApiCallData& record = client->apiCallData;
  record.apiType = "SetServerUpdate";
  record.actionType = actionType;
  // The other player's number is the one the record pop-up was opened with.
  record.value1 = record.targetUserSeq;
  record.value2 = record.value3 = record.value4 = "0";
  if (reason) record.value5 = *reason;
  record.senderName = "UserBlockReport";
  client->Chain();
}

void RankingPopup::CurrentUser_Block() { SendUserBlockReport("9005", nullptr); }

void RankingPopup::CurrentUser_Report() {
  SendUserBlockReport("9004", message_report_context ? &message_report_context->Text() : nullptr);
}

void RankingPopup::BlockProcessDone(bool isOn) { Show(userBlockDone, isOn); }

// BlockProcessDone shows the completion panel without touching the back key; this call makes the
// key do the same as the panel's button.
void RankingPopup::ActionBlock() { BackTo(&RankingPopup::OnClick_BlockDone); }

// Both question panels are hidden whichever was open. The record itself stays up, and the key goes
// back to closing it.
void RankingPopup::OnClick_BlockDone() {
  lobby::ClickSound();
  if (chat) chat->InitChatSystem();
  Show(userBlockDone, false);
  Show(message_report, false);
  Show(message_block, false);
  BackTo(&RankingPopup::ActionSetActive_popup);
}

// Hides the pop-up and, when a ranking board is showing, runs the board's own return step right
// after; otherwise only the pop-up closes.
void RankingPopup::ActionSetActive_popup() {
  SetActive_popup(false);
  if (ranking && ranking->IsShown()) ranking->ActionFromRankingToMainHome();
}

}  // namespace ember
