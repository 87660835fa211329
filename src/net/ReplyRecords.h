#pragma once

#include <optional>
#include <string>
#include <vector>

/// The records the game server's replies are read into, by field name. Fields typed int are JSON numbers, the
/// others JSON strings (numbers and packed lists travel as text). A missing key keeps the initial value; a text
/// that tells absent from empty is optional.
namespace ember::api {

struct CharInfoData {
  int result = 0, charSeq = 0, charType = 0, charChoice = 0, skillOpenCount = 0, charImg = 0, bossType = 0,
      charType2 = 0;
  std::string charName, charGrade, bossRune, charAttackType, charCurrentCount, charLevel, updateTime;
};

struct LoginPlayerClass {
  int result = 0;
  std::string token, createUserId, secureCode;
};

struct GetVersionInfo {
  std::string version, versio_ios, manageName, manageCode;
};

struct GetAppVersion {
  int result = 0;
  std::vector<GetVersionInfo> versionInfoList;
};

struct UserInfoClass {
  std::vector<CharInfoData> characterInfoList;
  int result = 0, umulSlotAmount = 0, newMailCount = 0;
  std::string userSeq, nickname, mainEventStatus, glassCount, userExp, userLevel, meatPoint, meatMaxPoint, goldPoint,
      gemPoint, movieViewTotal, revivePotion, itemTicket, uniqItemTotal, epicItemTotal, legendaryItemTotal,
      skillOpenCount, dungeonCurLevel, dungeonTotalClear, dungeonTotalLevel, dungeonItem1, dungeonItem2, dungeonItem3,
      dungeonItem4, dungeonPotion1, dungeonKey, towerTotalLevel, towerCurPosition, towerCurLevel, towerTotalClear,
      towerTryPosition, towerTryLevel, charCount, slaveChestPoint, slaveChestLevel, slaveTotalWin, slaveTotalLose,
      slaveListResetTime, combatTotalClear, combatTotalWin, combatTotalLose, combatListResetTime, combatLadderPoint,
      itemPiece, itemBox1, itemBox2, itemBox3, itemBox4, userMainTowerLevel, userMainTowerCurLevel, representChar,
      skillCount, honorMedal, conquerorMedal, gloryMedal, addExpDate, addAttackDate, addSpeedTwiceDate,
      addSpeedQuadDate, userMainTowerCrossWordLevel, userMainTowerCrossWordDate, rouletteDate, rouletteTicket,
      addMineAmountDate, addMineSpeedDate, runeAmount, stageJump2Date, stageJump4Date, buffDates, raidAttackBonusDate,
      raidLifeBonusDate, raidExpBonusDate, mainRewardStage, maxMeatPoint, commonData, nicknameChangeCount,
      gladiatorMedal, language, chatType, clanName, clanSeq, tutoReward, adRemoveYN, etcInfo, stage, stageLevel,
      shopStatus;
};

struct ItemInfoList {
  std::string charSeq, itemSeq, itemCode, itemName, itemContent, itemMadeUserName, itemType, itemLevel, itemGrade,
      itemSuperEnhance, itemEnhance, itemOption, itemSkill, itemPrice, itemPriceType, haveNum, itemRole, rewardTower;
};

struct SkillInfo {
  std::string skillNum, skillTip;
};

struct UmulListInfo {
  int itemSeq = 0, itemSlot = 0, itemGrade = 0, itemRole = 0;
  std::string itemCode, itemName, itemOption, itemSet, itemUpgrade, itemCount;
};

struct UserInfoTarget {
  std::vector<CharInfoData> characterInfoList;
  std::vector<ItemInfoList> itemInfoList;
  std::vector<SkillInfo> skillInfoList;
  std::vector<UmulListInfo> relicItemList;
  int result = 0;
  std::string nickname, combatTotalWin, combatTotalLose, combatLadderPoint, userLevel, itemMade, ranking, etcInfo,
      stage, stageLevel, totalStageClear, pstInfo, representChar;
  int recomandAmount = 0;
};

/// The constants reply; the data container keeps its own `ember::GlobalDefine` made from it.
struct GlobalDefineReply {
  int result = 0, rowCount = 0;
  std::string serverTime, data1, data2, data3, data4, data5, data6, data7;
};

struct SetCharacterReturn {
  int result = 0, charSeq = 0, charType = 0, charChoice = 0, skillOpenCount = 0;
  std::string charName, charGrade, charAttackType;
};

/// The reply to choosing the attack team. The server answers that request with a bare result, so nothing is
/// read into it.
struct SetAttackTeamReturn {
  int result = 0, charSeq = 0, charType = 0;
  std::string charAttackType;
};

/// The keys of the server's status file. The file is read by position (CheckServer), not into this record.
struct GetCheckServer {
  std::string status, checkDuration, message;
};

struct SetBoardAct {
  int result = 0;
  std::string rewardItem;
};

struct CommonList {
  std::string data;
};

struct CommonListData {
  int result = 0, rowCount = 0, value1 = 0;
  std::vector<CommonList> commonList;
};

struct SetServerUpdate {
  int result = 0, getGold = 0, getGem = 0, itemSeq = 0, getExp = 0, currentStageExp = 0, restMinute = 0, expAddItem = 0;
  std::string bonusCode, secureCode;
};

struct QuestListInfo {
  std::string questName, questSeq, clearCount, totalCount, rewardYN, rewardItem, questType, questId;
};

struct QuestListRe {
  int result = 0;
  std::vector<QuestListInfo> listInfo;
};

struct MailListInfo {
  std::string seq, type, title, content, regDate, rewardItemYN, rewardItem, veiwYN, senderName, messageType, userSeq,
      chatType, helperPoint, representChar;
};

struct MailList {
  int result = 0, rowCount = 0;
  std::string alarmData;
  std::vector<MailListInfo> listInfo;
};

struct ListCharGamble {
  std::string data;
};

struct CharGambleResult {
  int result = 0;
  std::vector<ListCharGamble> list;
};

struct saveResult {
  int result = 0;
  std::string tempPassword;
};

/// The rune reply carries its result as text, and tells an absent rune list from an empty one.
struct RuneData {
  std::optional<std::string> result, pstInfo, myPSTPoint;
};

struct SetSnsAlarm {
  int result = 0;
  std::string enableDate;
  UserInfoClass userResource;
};

struct TotalUmulInfo {
  std::vector<UmulListInfo> relicItemList;
  int result = 0, slotAmount = 0;
  std::string relicItemCode;
};

struct AchieveInfo {
  std::string questName, questId, questSeq, questType, clearCount, totalCount, rewardYN, rewardItem;
};

/// The reward reply; its list is never read from the server.
struct TotalAchieveList {
  std::vector<AchieveInfo> listInfo;
  int result = 0;
};

}  // namespace ember::api
