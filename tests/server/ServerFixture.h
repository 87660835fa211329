#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ReplyTypes.h"
#include "server/GameServer.h"
#include "server/GameTables.h"

namespace ember::server {

/// A clock that tests move by hand.
class FakeClock final : public ServerClock {
public:
  std::int64_t NowMicros() override { return micros; }
  void Advance(std::int64_t seconds) { micros += seconds * 1'000'000; }
  std::int64_t micros = 1'800'000'000LL * 1'000'000;
};

inline std::filesystem::path TablesFolder() {
  // Found above the program, not from the source's own path, which a shared compiler cache may have baked in
  // from another checkout.
  std::error_code error;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (; !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
    if (std::filesystem::is_directory(folder / "assets" / "tables")) return folder / "assets" / "tables";
  return "assets/tables";
}

/// A temporary folder for one test's database.
class ScratchFolder {
public:
  ScratchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("emberguard-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

/// One player's side of the conversation: a token and a way to call operations over real HTTP.
struct TestPlayer {
  std::string uuid;
  std::string token;
  std::string secureCode;
};

/// A game server on a free loopback port with a fake clock and a seeded random source, and a client for it.
class ServerFixture : public ::testing::Test {
protected:
  void SetUp() override { StartServer(); }
  void TearDown() override { server.reset(); }

  void StartServer() {
    GameServerConfig config;
    config.database = folder.path() / "game.db";
    config.tables = TablesFolder();
    config.clock = clock;
    config.random = std::make_shared<SeededRandom>(7);
    config.settings = settings;
    server = std::make_unique<GameServer>(config);
    server->Start();
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
  }

  /// Posts a body text and reads the reply as JSON; a reply that is not JSON fails the test.
  nlohmann::json PostText(const std::string& operation, const std::string& body, const std::string& token) {
    httplib::Headers headers{{"Authorization", token}};
    auto response = client->Post(("/api/" + operation).c_str(), headers, body, "application/json; charset=utf-8");
    if (!response) {
      ADD_FAILURE() << operation << ": no reply";
      return {};
    }
    auto reply = nlohmann::json::parse(response->body);
    if (const auto fault = ReplyTypeFault(operation, reply); !fault.empty()) ADD_FAILURE() << fault;
    return reply;
  }

  nlohmann::json Post(const std::string& operation, const nlohmann::json& body, const TestPlayer& player) {
    return PostText(operation, body.dump(), player.token);
  }

  TestPlayer Login(const std::string& uuid = "") {
    const auto reply =
        PostText("LoginPlayer", nlohmann::json{{"uuid", uuid}, {"pushid", ""}, {"platform", "ANDROID"}}.dump(), "");
    EXPECT_EQ(reply.at("result"), 0);
    return {reply.at("createUserId"), reply.at("token"), reply.at("secureCode")};
  }

  nlohmann::json UserInfo(const TestPlayer& player) { return Post("GetUserInfo", nlohmann::json::object(), player); }
  int Gold(const TestPlayer& player) { return std::stoi(UserInfo(player).at("goldPoint").get<std::string>()); }

  /// Gives a player gold directly in the database, for tests that need a rich account.
  void SetGold(const TestPlayer& player, int gold);

  ServerSettings settings = ServerSettings{.passPhrase = "TRM4XQ7K"};  // the shipped phrase
  ScratchFolder folder;
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::unique_ptr<GameServer> server;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace ember::server
