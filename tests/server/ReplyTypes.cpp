/*
 * Holds, per operation, the JSON types the client expects in a reply, and names the first field
 * that differs. ReplyTypeFault picks the record by operation name and Check walks the reply along
 * it, going down into lists. Only fields present in the reply are looked at, so a missing one is
 * not reported. An operation without a record passes unchecked.
 */
#include "ReplyTypes.h"

#include <map>
#include <set>

namespace ember::server {
namespace {

// Names in neither container stand for text fields, so only the exceptions are listed. The list
// pointers refer to the constants below, which live as long as the program.
struct Record {
  std::set<std::string> ints;
  std::map<std::string, const Record*> lists;
};

// An empty record makes every field a text: a row with "questId": 1 is a fault, one with
// "questId": "1" is not.
const Record kStrings{};
const Record kCharInfo{
    {"result", "charSeq", "charType", "charChoice", "skillOpenCount", "charImg", "bossType", "charType2"}, {}};
const Record kRelic{{"itemSeq", "itemSlot", "itemGrade", "itemRole"}, {}};
const Record kUserInfo{{"result", "umulSlotAmount", "newMailCount"}, {{"characterInfoList", &kCharInfo}}};
const Record kUserInfoTarget{{"result", "recomandAmount"},
                             {{"characterInfoList", &kCharInfo},
                              {"itemInfoList", &kStrings},
                              {"skillInfoList", &kStrings},
                              {"relicItemList", &kRelic}}};
const Record kResultOnly{{"result"}, {}};
const Record kLogin{{"result"}, {}};
const Record kVersion{{"result"}, {{"versionInfoList", &kStrings}}};
const Record kGlobalDefine{{"result", "rowCount"}, {}};
const Record kCommonList{{"result", "rowCount", "value1"}, {{"commonList", &kStrings}}};
const Record kBoard{{"result", "rowCount"}, {{"listInfo", &kStrings}}};
const Record kQuests{{"result"}, {{"listInfo", &kStrings}}};
const Record kGamble{{"result"}, {{"list", &kStrings}}};
const Record kRelics{{"result", "slotAmount"}, {{"relicItemList", &kRelic}}};
const Record kCharacterReturn{{"result", "charSeq", "charType", "charChoice", "skillOpenCount"}, {}};
const Record kServerUpdate{
    {"result", "getGold", "getGem", "itemSeq", "getExp", "currentStageExp", "restMinute", "expAddItem"}, {}};
const Record kAchieve{{"result"}, {{"listInfo", &kStrings}}};
const Record kRunes{{}, {}};  // every field a text, result included

const std::map<std::string, const Record*> kReplies = {
    {"LoginPlayer", &kLogin},
    {"GetVersion", &kVersion},
    {"GetUserInfo", &kUserInfo},
    {"GetUserInfoTarget", &kUserInfoTarget},
    {"GetGlobalDefine", &kGlobalDefine},
    {"GetCommonList", &kCommonList},
    {"GetBoardList", &kBoard},
    {"GetQuestList", &kQuests},
    {"SetGambleAction", &kGamble},
    {"SetRelicItemAction", &kRelics},
    {"SetAttackTeam", &kCharacterReturn},
    {"SetCharacter", &kCharacterReturn},
    {"SetGameResult", &kCharacterReturn},
    {"SetBoardAction", &kResultOnly},
    {"SetPSTAction", &kRunes},
    {"SetSNSAction", &kResultOnly},
    {"SetAccountAction", &kResultOnly},
    {"SetReward", &kAchieve},
    {"SetServerUpdate", &kServerUpdate},
};

std::string Check(const nlohmann::json& value, const Record& record, const std::string& where) {
  if (!value.is_object()) return where + " is not an object";
  for (const auto& [key, field] : value.items()) {
    const std::string path = where + "." + key;
    if (const auto list = record.lists.find(key); list != record.lists.end()) {
      if (!field.is_array()) return path + " is not a list";
      for (const auto& element : field) {
        if (auto fault = Check(element, *list->second, path + "[]"); !fault.empty()) return fault;
      }
    } else if (record.ints.contains(key)) {
      // A number written with a fraction or exponent, such as 1.0, fails here even when its value
      // is whole.
      if (!field.is_number_integer()) return path + " is not an integer";
    } else if (!field.is_string()) {
      return path + " is not a text";
    }
  }
  return {};
}

}  // namespace

std::string ReplyTypeFault(const std::string& operation, const nlohmann::json& reply) {
  const auto record = kReplies.find(operation);
  if (record == kReplies.end()) return {};
  return Check(reply, *record->second, operation);
}

}  // namespace ember::server
