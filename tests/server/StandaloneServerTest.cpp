/*
 * Starts the built server program as a child process, drives it over loopback HTTP, and checks how
 * the settings reader and the table loader report bad input. The process test picks a port, forks,
 * polls until the status page answers, logs in, and only then sends SIGTERM and reaps the child.
 * The two loader tests accept the shipped data first and then read a damaged file from a scratch
 * folder, where the place of the damage is known and can be matched in the error text.
 */
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "ServerFixture.h"

namespace ember::server {
namespace {

// The port is left at 0 in the zeroed address, so bind lets the kernel choose a free one and
// getsockname reads it back. The probe is closed so that the server can bind the same number.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

// The standalone program answers, and a SIGTERM ends it with success and its data on disk.
TEST(StandaloneServer, StopsCleanlyOnSigterm) {
  // The program is looked for beside the test binary, so the working directory does not matter.
  const auto program = std::filesystem::canonical("/proc/self/exe").parent_path() / "emberguard-server";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "emberguard-server is not built";
  ScratchFolder folder;
  const auto database = folder.path() / "shared.db";
  const auto config = TablesFolder().parent_path() / "settings" / "server.conf";
  const std::string port = std::to_string(FreePort());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(program.c_str(), program.c_str(), "--db", database.c_str(), "--port", port.c_str(), "--config",
          config.c_str(), "--tables", TablesFolder().c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit ends the child without running the exit handlers copied
    // from the test process.
    _exit(127);
  }
  httplib::Client client("127.0.0.1", std::stoi(port));
  bool answered = false;
  for (int attempt = 0; attempt < 200 && !answered; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    answered = static_cast<bool>(client.Get("/serverstatus.json"));
  }
  ASSERT_TRUE(answered) << "the server never answered";
  const auto login =
      client.Post("/api/LoginPlayer", R"({"uuid":"","pushid":"","platform":"ANDROID"})", "application/json");
  ASSERT_TRUE(login);
  EXPECT_EQ(nlohmann::json::parse(login->body).at("result"), 0);

  kill(child, SIGTERM);
  int wstatus = 0;
  // WIFEXITED is false for a process killed by the signal itself, so the checks below pass only if
  // the server handled SIGTERM and returned 0.
  ASSERT_EQ(waitpid(child, &wstatus, 0), child);
  EXPECT_TRUE(WIFEXITED(wstatus));
  EXPECT_EQ(WEXITSTATUS(wstatus), 0);
  EXPECT_TRUE(std::filesystem::exists(database));
}

TEST(ServerSettingsFile, ReadsTheShippedFileAndNamesFaultyLines) {
  const auto shipped = ReadSettingsFile(TablesFolder().parent_path() / "settings" / "server.conf");
  EXPECT_TRUE(shipped.open);
  EXPECT_EQ(shipped.passPhrase, "TRM4XQ7K");

  ScratchFolder folder;
  const auto path = folder.path() / "bad.conf";
  for (const char* line : {"status = half-open", "no equals sign", "colour = red", "pass_phrase ="}) {
    // The varied line is the third one in each file, hence the ":3:" looked for below. The
    // temporary stream closes at the end of this statement, so the text is on disk before it is
    // read.
    std::ofstream(path) << "# comment\nversion = 2.0\n" << line << "\n";
    try {
      ReadSettingsFile(path);
      ADD_FAILURE() << line << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(":3:"), std::string::npos) << e.what();
    }
  }
}

TEST(GameTablesFiles, AFaultNamesTheFileAndTheEntry) {
  ScratchFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(TablesFolder())) {
    std::filesystem::copy(entry.path(), folder.path() / entry.path().filename());
  }
  EXPECT_NO_THROW(GameTables::Load(folder.path()));
  {
    auto heroes = nlohmann::json::parse(std::ifstream(folder.path() / "heroes.json"));
    // Index 4 is the fifth entry, which the message has to name as "hero 5".
    heroes["heroes"][4]["tier"] = 9;
    std::ofstream(folder.path() / "heroes.json") << heroes.dump();
  }
  try {
    GameTables::Load(folder.path());
    ADD_FAILURE() << "a tier of 9 was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("heroes.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("hero 5"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace ember::server
