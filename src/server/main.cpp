// emberguard-server: the game server on its own, so that several players share rankings and chat.
//
//   emberguard-server --db FILE [--host 127.0.0.1] [--port 8401] [--config assets/settings/server.conf]
//                     [--tables assets/tables]
//
// It stops cleanly on SIGTERM or SIGINT: the request in progress is answered, and every answered change is
// already on disk.

#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "server/GameServer.h"

namespace {

int Usage() {
  std::cerr << "usage: emberguard-server --db FILE [--host 127.0.0.1] [--port 8401] [--config FILE] "
               "[--tables DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ember::server;
  GameServerConfig config;
  config.port = 8401;
  std::filesystem::path settingsFile = "assets/settings/server.conf";
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (flag == "--db") {
      config.database = value;
    } else if (flag == "--host") {
      config.host = value;
    } else if (flag == "--port") {
      char* end = nullptr;
      const long port = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return Usage();
      config.port = static_cast<int>(port);
    } else if (flag == "--config") {
      settingsFile = value;
    } else if (flag == "--tables") {
      config.tables = value;
    } else {
      return Usage();
    }
  }
  if (config.database.empty()) return Usage();

  // Block the stop signals before any thread starts, so that only sigwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    config.settings = ReadSettingsFile(settingsFile);
    GameServer server(config);
    server.Start();
    int received = 0;
    sigwait(&stopSignals, &received);
    spdlog::info("stopping on signal {}", received);
    server.Stop();
  } catch (const std::exception& e) {
    std::cerr << "emberguard-server: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
