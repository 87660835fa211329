#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/GameTables.h"
#include "server/RandomSource.h"
#include "server/RateLimiter.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"

namespace ember::server {

/// Everything a request may use; one per server.
struct ServerContext {
  SQLite::Database& sql;
  const GameTables& tables;
  const ServerSettings& settings;
  ServerClock& clock;
  RandomSource& random;
  RateLimiter& limiter;
};

/// A reply keeps its keys in the order written, so that `result` comes first.
using Reply = nlohmann::ordered_json;

/// One request being answered: its body, the player it comes from (0 before login) and the server's services.
/// The typed readers refuse a missing key, a wrong JSON type, a number outside its range and text with control
/// characters or over its length, so that a handler only ever sees values it can use.
class Call {
public:
  Call(ServerContext& context, const nlohmann::json& body, std::int64_t userId, std::int64_t nowMicros)
      : sql(context.sql),
        tables(context.tables),
        settings(context.settings),
        random(context.random),
        limiter(context.limiter),
        userId(userId),
        nowMicros(nowMicros),
        now(nowMicros / 1'000'000),
        body_(body) {}

  /// A bare number field; texts holding digits are refused like any other wrong type.
  std::int64_t Int(std::string_view key, std::int64_t min, std::int64_t max) const;
  /// The action code, a number of at most five digits.
  int Action() const { return static_cast<int>(Int("actionType", 0, 99999)); }
  /// A quoted text field of at most `maxCharacters` characters without control characters.
  std::string Text(std::string_view key, std::size_t maxCharacters) const;
  /// A quoted text field where a player typed free prose (a report, a comment): control characters become
  /// spaces and the text is cut to `maxCharacters`, since refusing it would cost the player the app.
  std::string FreeText(std::string_view key, std::size_t maxCharacters) const;

  SQLite::Database& sql;
  const GameTables& tables;
  const ServerSettings& settings;
  RandomSource& random;
  RateLimiter& limiter;
  const std::int64_t userId;
  const std::int64_t nowMicros;
  const std::int64_t now;

private:
  const nlohmann::json& body_;
};

/// The number of characters (code points) of a valid UTF-8 text.
std::size_t CharacterCount(std::string_view text);
/// True when the text holds a control character (C0, DEL or C1).
bool HasControlCharacter(std::string_view text);

}  // namespace ember::server
