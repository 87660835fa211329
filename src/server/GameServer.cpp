/*
 * Runs the game's HTTP service on its own thread. Start builds one Running object, which loads the
 * tables, opens the database and registers the operations, then binds the port and gives the
 * listening loop to the thread. The router receives the operation name from the path, the body and
 * the Authorization header, and its text goes back as JSON. Stop ends the loop and joins the
 * thread before anything it uses is destroyed.
 */
#include "server/GameServer.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <thread>

#include "server/ApiRouter.h"
#include "server/GameDatabase.h"
#include "server/GameTables.h"
#include "server/Handlers.h"
#include "server/RateLimiter.h"

namespace ember::server {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 * 1024;

std::string StatusFile(const ServerSettings& settings) {
  // The client reads this file by position: "status" must come first and "checkDuration" second.
  nlohmann::ordered_json status;
  // ordered_json keeps insertion order; plain nlohmann::json sorts its keys and would write
  // checkDuration first.
  status["status"] = settings.open ? "1" : "0";
  status["checkDuration"] = settings.checkDuration;
  status["message"] = settings.message;
  return status.dump();
}

// A chat room is never empty: its first row greets whoever arrives first.
void GreetChat(SQLite::Database& sql, const GameTables& tables, std::int64_t now) {
  SQLite::Statement any(sql, "SELECT 1 FROM chat LIMIT 1");
  if (any.executeStep()) return;
  InTransaction(sql, [&] {
    SQLite::Statement add(sql,
                          "INSERT INTO chat (user_id, nickname, represent_char, text, created) "
                          "VALUES (NULL, 'Emberguard', 0, ?, ?)");
    add.bind(1, tables.chatGreeting.en);
    add.bind(2, now);
    add.exec();
  });
}

}  // namespace

// Members are built in this order and destroyed in reverse. The context takes five of the members
// above it and the router takes the context, so none may move below its user.
struct GameServer::Running {
  GameTables tables;
  GameDatabase database;
  std::shared_ptr<ServerClock> clock;
  std::shared_ptr<RandomSource> random;
  RateLimiter limiter;
  ServerContext context;
  ApiRouter router;
  httplib::Server http;
  std::thread thread;
  int port = 0;

  Running(const GameServerConfig& config)
      : tables(GameTables::Load(config.tables)),
        database(config.database),
        clock(config.clock ? config.clock : std::make_shared<MachineClock>()),
        random(config.random ? config.random : std::make_shared<SecureRandom>()),
        context{database.Sql(), tables, config.settings, *clock, *random, limiter},
        router(context, *clock) {
    AddAllHandlers(router);
    GreetChat(database.Sql(), tables, clock->NowSeconds());
  }
};

GameServer::GameServer(GameServerConfig config) : config_(std::move(config)) {}

GameServer::~GameServer() { Stop(); }

void GameServer::Start() {
  if (running_) return;
  if (config_.settings.passPhrase.empty())
    throw std::runtime_error("no pass phrase is set (pass_phrase in the server's settings file)");
  // A throw below drops this local object, so running_ stays empty and Start can be called again.
  auto running = std::make_unique<Running>(config_);
  auto& http = running->http;
  http.set_payload_max_length(kMaxBodyBytes);
  http.set_read_timeout(10, 0);
  http.set_write_timeout(10, 0);

  const std::string status = StatusFile(config_.settings);
  http.Get("/serverstatus.json", [status](const httplib::Request&, httplib::Response& response) {
    response.set_content(status, "application/json; charset=utf-8");
  });
  // The reference survives the move into running_, since moving a unique_ptr leaves the object
  // where it is.
  ApiRouter& router = running->router;
  http.Post(R"(/api/([A-Za-z]{1,40}))", [&router](const httplib::Request& request, httplib::Response& response) {
    const std::string reply =
        router.Handle(request.matches[1].str(), request.body, request.get_header_value("Authorization"));
    response.set_content(reply, "application/json; charset=utf-8");
  });

  // Port 0 binds here and yields the chosen port, or a value below 1 on failure. A fixed port such
  // as 8080 is only copied here and is bound in the condition below.
  running->port = config_.port == 0 ? http.bind_to_any_port(config_.host) : config_.port;
  if (running->port <= 0 || (config_.port != 0 && !http.bind_to_port(config_.host, config_.port))) {
    throw std::runtime_error(fmt::format("the game server cannot listen on {}:{}", config_.host, config_.port));
  }
  // Listening can end at once, so the thread reports that too; a wait on is_running alone could
  // then loop for good.
  auto stopped = std::make_shared<std::atomic<bool>>(false);
  running->thread = std::thread([&http, stopped] {
    http.listen_after_bind();
    *stopped = true;
  });
  while (!http.is_running() && !*stopped) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!http.is_running()) {
    // Destroying a joinable std::thread terminates the program, so the join must come before the
    // throw.
    running->thread.join();
    throw std::runtime_error(
        fmt::format("the game server stopped before it listened on {}:{}", config_.host, running->port));
  }
  spdlog::info("game server listening on {}:{}", config_.host, running->port);
  running_ = std::move(running);
}

void GameServer::Stop() {
  if (!running_) return;
  running_->http.stop();
  if (running_->thread.joinable()) running_->thread.join();
  running_.reset();
}

// Gives 0 until Start succeeds, so ApiAddress names a reachable port only after that.
int GameServer::Port() const { return running_ ? running_->port : 0; }

std::string GameServer::ApiAddress() const { return fmt::format("http://{}:{}/api/", config_.host, Port()); }

}  // namespace ember::server
