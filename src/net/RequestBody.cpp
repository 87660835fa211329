/*
 * Turns an API call record into the JSON text of its request. A table built once maps each
 * operation name to its keys, and each key to the record field it reads and to whether the value
 * goes out bare or quoted. BuildRequestBody looks the operation up and writes its keys in table
 * order, while the login body takes its values from the login identity instead. The same table
 * decides which operations count as known, so a new operation needs its entry here before it can
 * be sent with a body.
 */
#include "net/RequestBody.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "data/PackedList.h"

namespace ember::api {

namespace {

enum class Kind { Bare, Quoted };

// One key of a body. The field is a pointer to member, so one table serves every record. The key
// is only a view and must point at text that outlives the table, as the literals below do.
struct BodyKey {
  std::string_view key;
  std::string ApiCallData::*field;
  Kind kind;
};

using D = ApiCallData;
constexpr Kind N = Kind::Bare;
constexpr Kind S = Kind::Quoted;

const std::map<std::string_view, std::vector<BodyKey>, std::less<>>& Bodies() {
  // Built on the first call and shared from then on. The order inside each vector is the order on
  // the wire. LoginPlayer has an empty entry only so that it counts as known; its body is built
  // separately.
  static const std::map<std::string_view, std::vector<BodyKey>, std::less<>> bodies = {
      {"LoginPlayer", {}},
      {"GetUserInfo", {}},
      {"GetUserInfoTarget", {{"actionType", &D::actionType, N}, {"targetUserSeq", &D::targetUserSeq, N}}},
      {"GetGlobalDefine", {{"actionType", &D::actionType, N}}},
      {"GetQuestList", {{"actionType", &D::actionType, N}}},
      {"GetCommonList",
       {{"actionType", &D::actionType, N},
        {"pageNum", &D::pageNum, N},
        {"pageSize", &D::pageSize, N},
        {"value1", &D::value1, N},
        {"value2", &D::value2, N}}},
      {"GetBoardList",
       {{"boardType", &D::boardType, N},
        {"pageNum", &D::pageNum, N},
        {"pageSize", &D::pageSize, N},
        {"seq", &D::seq, N}}},
      {"SetGambleAction", {{"actionType", &D::actionType, N}, {"seq", &D::seq, N}}},
      {"SetRelicItemAction", {{"actionType", &D::actionType, N}, {"itemSeq", &D::itemSeq, N}}},
      {"SetAttackTeam",
       {{"actionType", &D::actionType, N},
        {"charSeq", &D::charSeq, N},
        {"currentAttackType", &D::currentAttackType, N},
        {"charAttackType", &D::charAttackType, S}}},
      {"SetCharacter",
       {{"actionType", &D::actionType, N},
        {"charSeq", &D::charSeq, N},
        {"charType", &D::charType, N},
        {"value", &D::value, S}}},
      {"SetBoardAction",
       {{"actionType", &D::actionType, N},
        {"boardType", &D::boardType, N},
        {"seq", &D::seq, N},
        {"title", &D::title, S}}},
      {"SetPSTAction",
       {{"actionType", &D::actionType, N},
        {"targetUserSeq", &D::targetUserSeq, N},
        {"row", &D::row, N},
        {"column", &D::column, S}}},
      {"SetSNSAction",
       {{"actionType", &D::actionType, N}, {"url", &D::url, S}, {"comment", &D::comment, S}, {"email", &D::email, S}}},
      {"SetAccountAction",
       {{"actionType", &D::actionType, N}, {"tempPassword", &D::tempPassword, S}, {"deviceId", &D::deviceId, S}}},
      {"SetGameResult",
       {{"gameCode", &D::gameCode, N},
        {"stage", &D::stage, N},
        {"stageLevel", &D::stageLevel, N},
        {"winlose", &D::winlose, N},
        {"gameTime", &D::gameTime, N},
        {"gameResource", &D::gameResource, N},
        {"gameData", &D::gameData, S}}},
      {"SetReward",
       {{"actionType", &D::actionType, N},
        {"value1", &D::value1, N},
        {"value2", &D::value2, N},
        {"value3", &D::value3, N},
        {"value4", &D::value4, N}}},
      {"SetServerUpdate",
       {{"actionType", &D::actionType, N},
        {"value1", &D::value1, N},
        {"value2", &D::value2, N},
        {"value3", &D::value3, N},
        {"value4", &D::value4, N},
        {"value5", &D::value5, S},
        {"value6", &D::value6, S}}},
  };
  return bodies;
}

// Passing the text through an integer means that nothing but a plain decimal number can reach the
// unquoted place in the JSON.
std::string Bare(std::string_view text) { return packed::IsInt(text) ? std::to_string(packed::Int(text)) : "0"; }

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\b': quoted += "\\b"; break;
      case '\f': quoted += "\\f"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
          quoted += c;
        }
    }
  }
  return quoted += '"';
}

bool IsKnownOperation(std::string_view apiType) { return Bodies().contains(apiType); }

bool IsBodyLogged(std::string_view apiType) {
  // Operations are listed by name, so a new one stays out of the log until it is added here.
  return apiType == "SetReward" || apiType == "SetCharacter" || apiType == "SetGameResult";
}

std::string BuildRequestBody(const ApiCallData& record, const LoginIdentity& login) {
  if (record.apiType == "LoginPlayer") {
    // Doubled braces are how fmt writes a literal brace.
    return fmt::format("{{\"uuid\":{},\"pushid\":{},\"platform\":{}}}", JsonQuoted(login.uuid),
                       JsonQuoted(login.pushid), JsonQuoted(login.platform));
  }
  auto body = Bodies().find(record.apiType);
  // An unknown operation gives an empty string, whereas a known one without keys, such as
  // GetUserInfo, gives {}.
  if (body == Bodies().end()) return {};
  std::string json = "{";
  for (const BodyKey& key : body->second) {
    // A length above 1 means that a key already follows the opening brace, so a comma is due.
    if (json.size() > 1) json += ',';
    const std::string& value = record.*key.field;
    // For SetGambleAction with actionType "1" and seq "x" the result is {"actionType":1,"seq":0}.
    json += fmt::format("\"{}\":{}", key.key, key.kind == Kind::Bare ? Bare(value) : JsonQuoted(value));
  }
  return json += '}';
}

}  // namespace ember::api
