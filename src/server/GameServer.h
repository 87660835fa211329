#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/RandomSource.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"

namespace ember::server {

/// Where and how a game server runs.
struct GameServerConfig {
  std::filesystem::path database;  // the SQLite file; made when missing
  std::string host = "127.0.0.1";
  int port = 0;                                    // 0: any free port
  std::filesystem::path tables = "assets/tables";  // the rule tables, shared with the client
  ServerSettings settings;
  std::shared_ptr<ServerClock> clock;    // empty: the machine's clock
  std::shared_ptr<RandomSource> random;  // empty: the system's cryptographic generator
};

/// The game server: the API under "/api/" and the status file "/serverstatus.json", over HTTP, on a thread of
/// its own. The game runs one inside its own process when no other server is named; emberguard-server runs
/// one alone so that several players share rankings and chat.
class GameServer {
public:
  explicit GameServer(GameServerConfig config);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  /// Opens the database, reads the tables and starts listening; returns once requests are accepted.
  /// Throws std::runtime_error (DatabaseError for an unusable database) with a message for the player.
  void Start();
  /// Stops accepting, finishes the request in progress and returns. Safe to call twice.
  void Stop();

  int Port() const;
  /// "http://host:port/api/", what the client appends operation names to.
  std::string ApiAddress() const;

private:
  struct Running;
  GameServerConfig config_;
  std::unique_ptr<Running> running_;
};

}  // namespace ember::server
