// server-bench: what the requests a lobby makes most often cost with few and with many accounts stored.
//
// Each benchmark runs against a database seeded with 100 or 100,000 accounts (random stage progress, infinite
// times and a chat history), once through the request router alone and once over HTTP as the game sends it.
// A player's own record and a chat poll should not grow with the number of players; a ranking may grow a little.

#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <map>
#include <memory>

#include "server/Accounts.h"
#include "server/ApiRouter.h"
#include "server/GameDatabase.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Secrets.h"

namespace {

using namespace ember::server;

// Walks up from the program's own folder until a parent holds assets/tables. The root folder
// itself is not tried.
std::filesystem::path TablesFolder() {
  // Found above the program, not from the source's own path, which a shared compiler cache may have baked in
  // from another checkout.
  std::error_code error;
  // With an error code given, a failed read yields an empty path instead of an exception; the loop
  // is then skipped and the relative path below is used.
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (; !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
    if (std::filesystem::is_directory(folder / "assets" / "tables")) return folder / "assets" / "tables";
  return "assets/tables";
}

// Builds the database file anew for each call and returns its path. The local connection closes on
// return, and the caller opens the file again.
std::filesystem::path SeededDatabase(int accounts) {
  auto path = std::filesystem::temp_directory_path() / fmt::format("emberguard-bench-{}.db", accounts);
  // SQLite keeps its write-ahead log and shared memory beside the database, so leftovers of an
  // earlier run must go together with the file they belong to.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  const GameTables tables = GameTables::Load(TablesFolder());
  GameDatabase database(path);
  auto& sql = database.Sql();
  // The account count is the seed, so draws from this generator repeat from run to run. The SQL
  // random() below is SQLite's own and gives other progress each time.
  SeededRandom random(accounts);
  // One transaction around all the inserts spares a commit per account, which would dominate the
  // seeding of 100,000.
  InTransaction(sql, [&] {
    for (int i = 0; i < accounts; ++i) {
      CreateAccount(sql, tables, random, 1'800'000'000'000'000LL + i, fmt::format("bench-device-{}", i));
    }
    // Progress falls in 0 to 90 and the infinite time in 0 to 3599. Using the id as the time gives
    // each row a different one.
    sql.exec(
        "UPDATE users SET progress = abs(random()) % 91, infinite_best = abs(random()) % 3600, "
        "progress_time = id, infinite_time = id");
    // A second statement is needed because SET expressions read the row as it was before the
    // update. Progress 9 gives stage 1, level 9; progress 10 gives stage 2, level 1; progress 0
    // gives 0 and 0.
    sql.exec(
        "UPDATE users SET stage = (progress + 8) / 9, stage_level = CASE WHEN progress = 0 THEN 0 ELSE "
        "(progress - 1) % 9 + 1 END");
    // The rank tables hold a count of users per value, and the direct updates above bypassed them,
    // so both are recounted from users.
    sql.exec("DELETE FROM rank_stage");
    sql.exec("INSERT INTO rank_stage SELECT progress, count(*) FROM users GROUP BY progress");
    sql.exec("DELETE FROM rank_infinite");
    sql.exec("INSERT INTO rank_infinite SELECT infinite_best, count(*) FROM users GROUP BY infinite_best");
    SQLite::Statement chat(sql,
                           "INSERT INTO chat (user_id, nickname, represent_char, text, created) "
                           "VALUES (?, 'bench', 1, 'hello', 0)");
    for (int i = 0; i < 2000; ++i) {
      chat.bind(1, 1 + static_cast<int>(random.Below(static_cast<std::uint64_t>(accounts))));
      chat.exec();
      // A stepped SQLite statement has to be reset before new values can be bound.
      chat.reset();
    }
  });
  return path;
}

/// A router over a seeded database, with a logged-in player, kept for all benchmarks of one size.
struct Stage {
  // Members are initialised in the order they are declared: context uses the database, tables,
  // settings, clock, random and limiter, and router uses context, so those declarations must keep
  // their order.
  explicit Stage(int accounts)
      : tables(GameTables::Load(TablesFolder())),
        database(SeededDatabase(accounts)),
        random(1),
        context{database.Sql(), tables, settings, clock, random, limiter},
        router(context, clock) {
    AddAllHandlers(router);
    // The seeding created the account for bench-device-0, so this login finds a stored player. Its
    // token goes with each routed request.
    const auto login = nlohmann::json::parse(
        router.Handle("LoginPlayer", R"({"uuid":"bench-device-0","pushid":"","platform":"ANDROID"})", ""));
    token = login.at("token");
  }

  ServerSettings settings{.passPhrase = "bench"};
  GameTables tables;
  GameDatabase database;
  MachineClock clock;
  SeededRandom random;
  RateLimiter limiter;
  ServerContext context;
  ApiRouter router;
  std::string token;
};

// Builds the Stage on the first request for a size and then keeps it until the program ends. The
// library may call a benchmark function several times while it settles the iteration count, and
// the seeding must not be repeated then.
Stage& StageFor(int accounts) {
  static std::map<int, std::unique_ptr<Stage>> stages;
  auto& stage = stages[accounts];
  if (!stage) stage = std::make_unique<Stage>(accounts);
  return *stage;
}

// The constants of this type are passed as template arguments by reference, which needs objects
// with static storage.
struct Request {
  const char* operation;
  const char* body;
};
constexpr Request kUserInfo{"GetUserInfo", "{}"};
// The seq is chosen against the 2,000 chat rows of SeededDatabase; look at both when changing one.
constexpr Request kChatPoll{"GetBoardList", R"({"boardType":3,"pageNum":1,"pageSize":100,"seq":1990})"};
constexpr Request kStageRanking{"GetCommonList",
                                R"({"actionType":1,"pageNum":1,"pageSize":100,"value1":0,"value2":0})"};
constexpr Request kInfiniteRanking{"GetCommonList",
                                   R"({"actionType":2,"pageNum":1,"pageSize":100,"value1":0,"value2":0})"};

// Measures the router alone. The Stage is fetched before the loop, so seeding and login are not
// timed.
template <const Request& request>
void Routed(benchmark::State& state) {
  Stage& stage = StageFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::string reply = stage.router.Handle(request.operation, request.body, stage.token);
    // Searching backwards from position 0 tests just the start of the reply, which is cheaper
    // inside the timed loop than parsing the JSON.
    if (reply.rfind(R"({"result":0)", 0) != 0) state.SkipWithError(reply.c_str());
    benchmark::DoNotOptimize(reply);
  }
}

template <const Request& request>
void OverHttp(benchmark::State& state) {
  const int accounts = static_cast<int>(state.range(0));
  StageFor(accounts);  // seeds the file
  GameServerConfig config;
  // Must spell the same path as SeededDatabase, or the server would open another file than the
  // seeded one.
  config.database = std::filesystem::temp_directory_path() / fmt::format("emberguard-bench-{}.db", accounts);
  config.tables = TablesFolder();
  config.settings.passPhrase = "bench";
  GameServer server(config);
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  // This server is a separate one from the Stage's router, so it gets a login of its own, before
  // the timing starts.
  const auto login = nlohmann::json::parse(
      client
          .Post("/api/LoginPlayer", R"({"uuid":"bench-device-0","pushid":"","platform":"ANDROID"})", "application/json")
          ->body);
  const httplib::Headers headers{{"Authorization", login.at("token").get<std::string>()}};
  for (auto _ : state) {
    const auto response =
        client.Post(std::string("/api/") + request.operation, headers, request.body, "application/json");
    if (!response) state.SkipWithError("no reply");
  }
}

// Each Arg is one run and reaches the function as state.range(0), the number of accounts.
BENCHMARK_TEMPLATE(Routed, kUserInfo)->Name("Routed/GetUserInfo")->Arg(100)->Arg(100'000);
BENCHMARK_TEMPLATE(Routed, kChatPoll)->Name("Routed/ChatPoll")->Arg(100)->Arg(100'000);
BENCHMARK_TEMPLATE(Routed, kStageRanking)->Name("Routed/StageRanking")->Arg(100)->Arg(100'000);
BENCHMARK_TEMPLATE(Routed, kInfiniteRanking)->Name("Routed/InfiniteRanking")->Arg(100)->Arg(100'000);
BENCHMARK_TEMPLATE(OverHttp, kUserInfo)->Name("Http/GetUserInfo")->Arg(100)->Arg(100'000);
BENCHMARK_TEMPLATE(OverHttp, kChatPoll)->Name("Http/ChatPoll")->Arg(100)->Arg(100'000);
BENCHMARK_TEMPLATE(OverHttp, kStageRanking)->Name("Http/StageRanking")->Arg(100)->Arg(100'000);

}  // namespace

int main(int argc, char** argv) {
  // Set before the benchmarks run, so that log lines below warnings do not mix with the report.
  spdlog::set_level(spdlog::level::warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
