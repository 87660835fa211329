#pragma once

#include <string_view>

#include "net/ApiCallData.h"

namespace ember {

class CallApiManager;

// The reply dispatcher, by area. Each handler reads its reply into its record, lets the client judge the
// result, and works against the copy of the request as it was sent.

/// From the login reply to the news, then the tables that follow the hand-over to the title.
class LoginChain {
public:
  static void OnLoginPlayer(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
  static void OnUserInfo(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
  static void OnGlobalDefine(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
  static void OnWeaponTable(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
  static void OnLanguageSet(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
  static void OnNews(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
};

/// The player's record and what changes it: recruiting, the team, characters, results, the account, events,
/// quest rewards and shop updates.
class PlayerReplies {
public:
  static void Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
};

/// The game tables, the rankings and the battle's constants.
class TableReplies {
public:
  static void Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
};

/// Mail, news and chat lists, and the mail actions.
class BoardReplies {
public:
  static void Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
};

/// The relic list, equip, upgrade and the draws.
class RelicReplies {
public:
  static void Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
};

/// Quests and achievements.
class QuestReplies {
public:
  static void Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
  /// How often the lobby asks again for a quest list that came back empty before it goes on without it.
  static constexpr int kEmptyListRetries = 3;
};

/// The rune tree.
class RuneReplies {
public:
  static void Handle(CallApiManager& client, const api::ApiCallData& sent, std::string_view text);
  /// Asks for the activated runes (action 11).
  static void RequestList(CallApiManager& client);
};

}  // namespace ember
