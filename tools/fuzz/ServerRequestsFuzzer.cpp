// Sends one request to the server's router, as the HTTP front hands it over: an operation, a body and a
// session token. Whatever the body holds, the answer is a JSON object whose `result` is a number (or the
// rune tree's text), and a bad request is the caller's fault, never a server fault.

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "FuzzInput.h"
#include "server/ApiRouter.h"
#include "server/GameDatabase.h"
#include "server/GameTables.h"
#include "server/Handlers.h"
#include "server/RateLimiter.h"

namespace ember::fuzz {
namespace {

using namespace ember::server;

// The last name belongs to no operation, which sends some inputs down the router's path for
// unknown ones.
constexpr std::string_view kOperations[] = {
    "GetVersion",      "LoginPlayer",        "SetAccountAction", "GetUserInfo",   "GetUserInfoTarget",
    "SetCharacter",    "SetAttackTeam",      "GetGlobalDefine",  "GetCommonList", "SetGameResult",
    "SetGambleAction", "SetRelicItemAction", "SetPSTAction",     "GetQuestList",  "SetReward",
    "GetBoardList",    "SetBoardAction",     "SetServerUpdate",  "SetSNSAction",  "NoSuchOperation"};

class StillClock final : public ServerClock {
public:
  // Moves on by one second per call and returns the new time, so no two readings are equal and a
  // run does not depend on the real clock.
  std::int64_t NowMicros() override { return micros += 1'000'000; }
  std::int64_t micros = 1'800'000'000LL * 1'000'000;
};

// Members are initialised in the order they are declared, so the context must stay below the
// tables, database and clock it is built from, and the router below the context.
struct Server {
  GameTables tables = GameTables::Load(SourceFolder() + "/assets/tables");
  // An SQLite database in memory: it leaves nothing on disk and is gone when the process ends.
  GameDatabase database{":memory:"};
  ServerSettings settings{.passPhrase = "fuzzing pass phrase"};
  StillClock clock;
  SeededRandom random{1};
  RateLimiter limiter;
  ServerContext context{database.Sql(), tables, settings, clock, random, limiter};
  ApiRouter router{context, clock};
  std::string tokens[2];

  Server() {
    spdlog::set_level(spdlog::level::off);
    // Has to come before the logins below, which already go through the router.
    AddAllHandlers(router);
    for (std::string& token : tokens) {
      // A login that gives no JSON or no token throws here, so a broken setup stops the run at
      // once.
      const auto reply =
          nlohmann::json::parse(router.Handle("LoginPlayer", R"({"uuid":"","pushid":"","platform":"ANDROID"})", ""));
      token = reply.at("token").get<std::string>();
    }
  }
};

void Check(std::string_view operation, std::string_view body, const std::string& reply) {
  // With exceptions turned off, a text that is not JSON gives a discarded value, which is not an
  // object and so falls through to the failure below.
  const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
  const auto result = json.is_object() ? json.find("result") : json.end();
  const bool readable = result != json.end() && (result->is_number_integer() || result->is_string());
  // A result may be a number or a text, so the fault code is looked for in both forms.
  if (readable && *result != static_cast<int>(Result::ServerFault) &&
      *result != std::to_string(static_cast<int>(Result::ServerFault))) {
    return;
  }
  std::fprintf(stderr, "%.*s with %.*s answered %s\n", static_cast<int>(operation.size()), operation.data(),
               static_cast<int>(body.size()), body.data(), reply.c_str());
  std::abort();
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ember::fuzz;
  // One server lives through all inputs, so what one request stores is there for the next.
  static Server server;
  FuzzInput input(data, size);
  const std::string_view operation = input.Pick(kOperations);
  const std::uint8_t who = input.Byte() % 4;
  // 0 and 1 are the logged-in players, 2 sends no token, and 3 takes the next line as the token.
  // Only that last case uses up a line; otherwise the body starts right after the byte.
  const std::string token = who < 2 ? server.tokens[who] : who == 2 ? std::string() : std::string(input.Line());
  const std::string_view body = input.Rest();
  Check(operation, body, server.router.Handle(operation, body, token));
  return 0;
}
