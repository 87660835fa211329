/*
 * Turns a reply's JSON text into a typed record. ReadReply parses the text and checks its outer
 * shape, then hands it to the Read specialization of the record, which lists the record's fields
 * for ReadFields. ReadFields looks up each key and lets the Assign overload for the member's type
 * check and store the value; lists and nested records lead from Assign back into Read. Wrong types
 * surface as UnreadableReply, whose message gains a key name at each level on the way out.
 */
#include "net/ReplyReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "net/ReplyRecords.h"

namespace ember::api {

namespace {

using Json = nlohmann::json;

// Pairs a JSON key with a pointer to the member it fills. The value type is a parameter, so one
// call of ReadFields can mix ints, texts, lists and nested records.
template <class Record, class Value>
struct Field {
  const char* name;
  Value Record::*member;
};

// Declared ahead of the Assign overloads, which call it for list elements and nested records.
// There is no general body: each record needs its own specialization below, placed before the
// first record that contains it.
template <class Record>
void Read(const Json& json, Record& record);

// The check is strict: 5 is accepted, while "5", 5.0 and true throw. The overloads from here on
// have to stay above ReadFields, whose call to Assign would not find the ones for int and text if
// they came later.
void Assign(const Json& value, int& field) {
  if (!value.is_number_integer()) throw UnreadableReply("expected an integer");
  field = value.get<int>();
}

// Numbers are not converted: "120" is stored as it stands, a bare 120 throws. Turning such texts
// into numbers is left to the code that uses the record.
void Assign(const Json& value, std::string& field) {
  if (!value.is_string()) throw UnreadableReply("expected a text");
  field = value.get<std::string>();
}

// A key that is present sets the optional even when its text is empty. Only a missing or null key
// leaves it without a value, because ReadFields then never calls Assign.
void Assign(const Json& value, std::optional<std::string>& field) {
  if (!value.is_string()) throw UnreadableReply("expected a text");
  field = value.get<std::string>();
}

// Replaces the whole list, so an empty array gives an empty vector. Elements are built in place
// and keep the order of the JSON. Each must be an object: a null among them throws, unlike a null
// field, which is skipped.
template <class Element>
void Assign(const Json& value, std::vector<Element>& field) {
  if (!value.is_array()) throw UnreadableReply("expected a list");
  field.clear();
  for (const Json& element : value) Read(element, field.emplace_back());
}

// Catches the member types that no overload above fits, which are the nested records. For int,
// text, optional text and vectors the more specific overloads win.
template <class Nested>
void Assign(const Json& value, Nested& field) {
  Read(value, field);
}

// Fills the listed members of one record. The same function serves the outer reply, nested records
// and list elements, so the object check holds at each level.
template <class Record, class... Values>
void ReadFields(const Json& json, Record& record, Field<Record, Values>... fields) {
  if (!json.is_object()) throw UnreadableReply("expected an object");
  auto one = [&](const char* name, auto& member) {
    auto found = json.find(name);
    // A null counts as missing: the member keeps the value it had, and no type check is made.
    if (found == json.end() || found->is_null()) return;
    try {
      Assign(*found, member);
    } catch (const UnreadableReply& error) {
      // Each level puts its key in front. A number as `questSeq` inside a quest list ends as
      // "listInfo: questSeq: expected a text". The position of the element in the list is not
      // told.
      throw UnreadableReply(fmt::format("{}: {}", name, error.what()));
    }
  };
  (one(fields.name, record.*fields.member), ...);
}

// Lets the compiler deduce both template arguments from the member pointer, so the lists below
// need not spell out the types.
template <class Record, class Value>
Field<Record, Value> F(const char* name, Value Record::*member) {
  return {name, member};
}

// Makes the JSON key from the member's own name: EMBER_FIELD(charSeq) becomes F("charSeq",
// &R::charSeq). Renaming a member therefore changes the key that is looked up. Each function using
// the macro has to define `R` as its record.
#define EMBER_FIELD(name) F(#name, &R::name)

// Serves both as a reply of its own and as an element of `characterInfoList`. As an element it may
// lack `result`, since only ReadReply insists on that key.
template <>
void Read(const Json& j, CharInfoData& r) {
  using R = CharInfoData;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(charSeq), EMBER_FIELD(charType), EMBER_FIELD(charChoice),
             EMBER_FIELD(skillOpenCount), EMBER_FIELD(charImg), EMBER_FIELD(bossType), EMBER_FIELD(charType2),
             EMBER_FIELD(charName), EMBER_FIELD(charGrade), EMBER_FIELD(bossRune), EMBER_FIELD(charAttackType),
             EMBER_FIELD(charCurrentCount), EMBER_FIELD(charLevel), EMBER_FIELD(updateTime));
}

template <>
void Read(const Json& j, LoginPlayerClass& r) {
  using R = LoginPlayerClass;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(token), EMBER_FIELD(createUserId), EMBER_FIELD(secureCode));
}

// The spelling `versio_ios` is also the key searched for in the reply, so the member cannot be
// respelled alone.
template <>
void Read(const Json& j, GetVersionInfo& r) {
  using R = GetVersionInfo;
  ReadFields(j, r, EMBER_FIELD(version), EMBER_FIELD(versio_ios), EMBER_FIELD(manageName), EMBER_FIELD(manageCode));
}

template <>
void Read(const Json& j, GetAppVersion& r) {
  using R = GetAppVersion;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(versionInfoList));
}

// The order of the fields does not matter for finding them, only for which bad one is reported
// first. A member added to the struct keeps its initial value until it is listed here as well.
// Amounts such as `goldPoint` are texts, so a bare number there rejects the whole reply.
template <>
void Read(const Json& j, UserInfoClass& r) {
  using R = UserInfoClass;
  ReadFields(
      j, r, EMBER_FIELD(characterInfoList), EMBER_FIELD(result), EMBER_FIELD(umulSlotAmount), EMBER_FIELD(newMailCount),
      EMBER_FIELD(userSeq), EMBER_FIELD(nickname), EMBER_FIELD(mainEventStatus), EMBER_FIELD(glassCount),
      EMBER_FIELD(userExp), EMBER_FIELD(userLevel), EMBER_FIELD(meatPoint), EMBER_FIELD(meatMaxPoint),
      EMBER_FIELD(goldPoint), EMBER_FIELD(gemPoint), EMBER_FIELD(movieViewTotal), EMBER_FIELD(revivePotion),
      EMBER_FIELD(itemTicket), EMBER_FIELD(uniqItemTotal), EMBER_FIELD(epicItemTotal), EMBER_FIELD(legendaryItemTotal),
      EMBER_FIELD(skillOpenCount), EMBER_FIELD(dungeonCurLevel), EMBER_FIELD(dungeonTotalClear),
      EMBER_FIELD(dungeonTotalLevel), EMBER_FIELD(dungeonItem1), EMBER_FIELD(dungeonItem2), EMBER_FIELD(dungeonItem3),
      EMBER_FIELD(dungeonItem4), EMBER_FIELD(dungeonPotion1), EMBER_FIELD(dungeonKey), EMBER_FIELD(towerTotalLevel),
      EMBER_FIELD(towerCurPosition), EMBER_FIELD(towerCurLevel), EMBER_FIELD(towerTotalClear),
      EMBER_FIELD(towerTryPosition), EMBER_FIELD(towerTryLevel), EMBER_FIELD(charCount), EMBER_FIELD(slaveChestPoint),
      EMBER_FIELD(slaveChestLevel), EMBER_FIELD(slaveTotalWin), EMBER_FIELD(slaveTotalLose),
      EMBER_FIELD(slaveListResetTime), EMBER_FIELD(combatTotalClear), EMBER_FIELD(combatTotalWin),
      EMBER_FIELD(combatTotalLose), EMBER_FIELD(combatListResetTime), EMBER_FIELD(combatLadderPoint),
      EMBER_FIELD(itemPiece), EMBER_FIELD(itemBox1), EMBER_FIELD(itemBox2), EMBER_FIELD(itemBox3),
      EMBER_FIELD(itemBox4), EMBER_FIELD(userMainTowerLevel), EMBER_FIELD(userMainTowerCurLevel),
      EMBER_FIELD(representChar), EMBER_FIELD(skillCount), EMBER_FIELD(honorMedal), EMBER_FIELD(conquerorMedal),
      EMBER_FIELD(gloryMedal), EMBER_FIELD(addExpDate), EMBER_FIELD(addAttackDate), EMBER_FIELD(addSpeedTwiceDate),
      EMBER_FIELD(addSpeedQuadDate), EMBER_FIELD(userMainTowerCrossWordLevel), EMBER_FIELD(userMainTowerCrossWordDate),
      EMBER_FIELD(rouletteDate), EMBER_FIELD(rouletteTicket), EMBER_FIELD(addMineAmountDate),
      EMBER_FIELD(addMineSpeedDate), EMBER_FIELD(runeAmount), EMBER_FIELD(stageJump2Date), EMBER_FIELD(stageJump4Date),
      EMBER_FIELD(buffDates), EMBER_FIELD(raidAttackBonusDate), EMBER_FIELD(raidLifeBonusDate),
      EMBER_FIELD(raidExpBonusDate), EMBER_FIELD(mainRewardStage), EMBER_FIELD(maxMeatPoint), EMBER_FIELD(commonData),
      EMBER_FIELD(nicknameChangeCount), EMBER_FIELD(gladiatorMedal), EMBER_FIELD(language), EMBER_FIELD(chatType),
      EMBER_FIELD(clanName), EMBER_FIELD(clanSeq), EMBER_FIELD(tutoReward), EMBER_FIELD(adRemoveYN),
      EMBER_FIELD(etcInfo), EMBER_FIELD(stage), EMBER_FIELD(stageLevel), EMBER_FIELD(shopStatus));
}

// Here `itemSeq` is a text, whereas in UmulListInfo the key of the same name must be a JSON
// number.
template <>
void Read(const Json& j, ItemInfoList& r) {
  using R = ItemInfoList;
  ReadFields(j, r, EMBER_FIELD(charSeq), EMBER_FIELD(itemSeq), EMBER_FIELD(itemCode), EMBER_FIELD(itemName),
             EMBER_FIELD(itemContent), EMBER_FIELD(itemMadeUserName), EMBER_FIELD(itemType), EMBER_FIELD(itemLevel),
             EMBER_FIELD(itemGrade), EMBER_FIELD(itemSuperEnhance), EMBER_FIELD(itemEnhance), EMBER_FIELD(itemOption),
             EMBER_FIELD(itemSkill), EMBER_FIELD(itemPrice), EMBER_FIELD(itemPriceType), EMBER_FIELD(haveNum),
             EMBER_FIELD(itemRole), EMBER_FIELD(rewardTower));
}

template <>
void Read(const Json& j, SkillInfo& r) {
  using R = SkillInfo;
  ReadFields(j, r, EMBER_FIELD(skillNum), EMBER_FIELD(skillTip));
}

template <>
void Read(const Json& j, UmulListInfo& r) {
  using R = UmulListInfo;
  ReadFields(j, r, EMBER_FIELD(itemSeq), EMBER_FIELD(itemSlot), EMBER_FIELD(itemGrade), EMBER_FIELD(itemRole),
             EMBER_FIELD(itemCode), EMBER_FIELD(itemName), EMBER_FIELD(itemOption), EMBER_FIELD(itemSet),
             EMBER_FIELD(itemUpgrade), EMBER_FIELD(itemCount));
}

// Needs the four element records to be specialized above it. One bad element in one of its lists
// rejects the whole reply.
template <>
void Read(const Json& j, UserInfoTarget& r) {
  using R = UserInfoTarget;
  ReadFields(j, r, EMBER_FIELD(characterInfoList), EMBER_FIELD(itemInfoList), EMBER_FIELD(skillInfoList),
             EMBER_FIELD(relicItemList), EMBER_FIELD(result), EMBER_FIELD(nickname), EMBER_FIELD(combatTotalWin),
             EMBER_FIELD(combatTotalLose), EMBER_FIELD(combatLadderPoint), EMBER_FIELD(userLevel),
             EMBER_FIELD(itemMade), EMBER_FIELD(ranking), EMBER_FIELD(etcInfo), EMBER_FIELD(stage),
             EMBER_FIELD(stageLevel), EMBER_FIELD(totalStageClear), EMBER_FIELD(pstInfo), EMBER_FIELD(representChar),
             EMBER_FIELD(recomandAmount));
}

template <>
void Read(const Json& j, GlobalDefineReply& r) {
  using R = GlobalDefineReply;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(rowCount), EMBER_FIELD(serverTime), EMBER_FIELD(data1),
             EMBER_FIELD(data2), EMBER_FIELD(data3), EMBER_FIELD(data4), EMBER_FIELD(data5), EMBER_FIELD(data6),
             EMBER_FIELD(data7));
}

template <>
void Read(const Json& j, SetCharacterReturn& r) {
  using R = SetCharacterReturn;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(charSeq), EMBER_FIELD(charType), EMBER_FIELD(charChoice),
             EMBER_FIELD(skillOpenCount), EMBER_FIELD(charName), EMBER_FIELD(charGrade), EMBER_FIELD(charAttackType));
}

template <>
void Read(const Json& j, SetBoardAct& r) {
  using R = SetBoardAct;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(rewardItem));
}

template <>
void Read(const Json& j, CommonList& r) {
  using R = CommonList;
  ReadFields(j, r, EMBER_FIELD(data));
}

// `rowCount` is stored as sent and not compared with the length of `commonList`.
template <>
void Read(const Json& j, CommonListData& r) {
  using R = CommonListData;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(rowCount), EMBER_FIELD(value1), EMBER_FIELD(commonList));
}

template <>
void Read(const Json& j, SetServerUpdate& r) {
  using R = SetServerUpdate;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(getGold), EMBER_FIELD(getGem), EMBER_FIELD(itemSeq),
             EMBER_FIELD(getExp), EMBER_FIELD(currentStageExp), EMBER_FIELD(restMinute), EMBER_FIELD(expAddItem),
             EMBER_FIELD(bonusCode), EMBER_FIELD(secureCode));
}

template <>
void Read(const Json& j, QuestListInfo& r) {
  using R = QuestListInfo;
  ReadFields(j, r, EMBER_FIELD(questName), EMBER_FIELD(questSeq), EMBER_FIELD(clearCount), EMBER_FIELD(totalCount),
             EMBER_FIELD(rewardYN), EMBER_FIELD(rewardItem), EMBER_FIELD(questType), EMBER_FIELD(questId));
}

template <>
void Read(const Json& j, QuestListRe& r) {
  using R = QuestListRe;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(listInfo));
}

template <>
void Read(const Json& j, MailListInfo& r) {
  using R = MailListInfo;
  ReadFields(j, r, EMBER_FIELD(seq), EMBER_FIELD(type), EMBER_FIELD(title), EMBER_FIELD(content), EMBER_FIELD(regDate),
             EMBER_FIELD(rewardItemYN), EMBER_FIELD(rewardItem), EMBER_FIELD(veiwYN), EMBER_FIELD(senderName),
             EMBER_FIELD(messageType), EMBER_FIELD(userSeq), EMBER_FIELD(chatType), EMBER_FIELD(helperPoint),
             EMBER_FIELD(representChar));
}

template <>
void Read(const Json& j, MailList& r) {
  using R = MailList;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(rowCount), EMBER_FIELD(alarmData), EMBER_FIELD(listInfo));
}

// The elements are objects with a `data` key, not bare texts: a `list` of ["a"] throws "list:
// expected an object".
template <>
void Read(const Json& j, ListCharGamble& r) {
  using R = ListCharGamble;
  ReadFields(j, r, EMBER_FIELD(data));
}

template <>
void Read(const Json& j, CharGambleResult& r) {
  using R = CharGambleResult;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(list));
}

template <>
void Read(const Json& j, saveResult& r) {
  using R = saveResult;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(tempPassword));
}

// Here `result` is a text: "1" is read, while a numeric 1 throws "result: expected a text".
template <>
void Read(const Json& j, RuneData& r) {
  using R = RuneData;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(pstInfo), EMBER_FIELD(myPSTPoint));
}

// `userResource` is a full player record read through the nested Assign. If the key is missing,
// the record stays at its initial values, so empty texts there do not mean that the server sent
// them.
template <>
void Read(const Json& j, SetSnsAlarm& r) {
  using R = SetSnsAlarm;
  ReadFields(j, r, EMBER_FIELD(result), EMBER_FIELD(enableDate), EMBER_FIELD(userResource));
}

template <>
void Read(const Json& j, TotalUmulInfo& r) {
  using R = TotalUmulInfo;
  ReadFields(j, r, EMBER_FIELD(relicItemList), EMBER_FIELD(result), EMBER_FIELD(slotAmount),
             EMBER_FIELD(relicItemCode));
}

// Since `listInfo` is not named here, its shape in the JSON is never checked and cannot fail the
// reply.
template <>
void Read(const Json& j, TotalAchieveList& r) {
  // Only the result is read; the list stays empty.
  using R = TotalAchieveList;
  ReadFields(j, r, EMBER_FIELD(result));
}

#undef EMBER_FIELD

}  // namespace

// Either returns a complete record or throws; a partly filled one never leaves, because it is a
// local that the exception discards.
template <class Record>
Record ReadReply(std::string_view text) {
  // With exceptions turned off the parser returns a discarded value for malformed text, so the
  // failure can be reported as UnreadableReply like the others.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw UnreadableReply("the reply is not JSON");
  if (!json.is_object()) throw UnreadableReply("the reply is not an object");
  // Has to be asked here, because ReadFields passes over missing keys: `{}` would otherwise give
  // an int `result` of 0, just like a reply that really carries 0.
  if (!json.contains("result")) throw UnreadableReply("the reply has no result");
  Record record;
  Read(json, record);
  return record;
}

// The body of ReadReply is visible only in this file, so each record that callers ask for needs a
// line here, or the program does not link. Records read only inside others, such as QuestListInfo,
// need just their Read specialization.
template CharInfoData ReadReply(std::string_view);
template LoginPlayerClass ReadReply(std::string_view);
template GetAppVersion ReadReply(std::string_view);
template UserInfoClass ReadReply(std::string_view);
template UserInfoTarget ReadReply(std::string_view);
template GlobalDefineReply ReadReply(std::string_view);
template SetCharacterReturn ReadReply(std::string_view);
template SetBoardAct ReadReply(std::string_view);
template CommonListData ReadReply(std::string_view);
template SetServerUpdate ReadReply(std::string_view);
template QuestListRe ReadReply(std::string_view);
template MailList ReadReply(std::string_view);
template CharGambleResult ReadReply(std::string_view);
template saveResult ReadReply(std::string_view);
template RuneData ReadReply(std::string_view);
template SetSnsAlarm ReadReply(std::string_view);
template TotalUmulInfo ReadReply(std::string_view);
template TotalAchieveList ReadReply(std::string_view);

}  // namespace ember::api
