#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "Script.h"
#include "net/ApiCallData.h"

namespace ember::playtest {

struct RunOptions {
  uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDir;  // a fresh temporary folder when none
  std::optional<std::string> server;
  std::string language = "en";
  int latency = 0;  // frames between a request and its reply
  /// Where the virtual clock starts, in seconds since 1970; a fixed day when none. A game that goes on from a
  /// kept data folder starts after the times its server has stamped there.
  std::optional<int64_t> startSeconds;
};

/// Plays a script against the real game with no window, on a virtual clock, as fast as it can.
/// The first line that fails ends the run, and so does any engine error.
class Runner {
public:
  Runner(RunOptions options, std::ostream& out);
  ~Runner();
  /// 0 when every line held; 1 after printing the line that failed and why. Starts the game anew.
  int Run(const Script& script);
  /// Plays more lines on the game that the last Run left running, as if they followed in one script.
  int Continue(const Script& script);
  /// Sends one request through the running game's own client, as one of its screens would, and waits for the
  /// reply; false, with the reason printed, when there is no game or the server did not answer.
  bool Request(const std::function<void(api::ApiCallData&)>& fill);
  /// Where the running game keeps its files (and the game's own server its database).
  std::filesystem::path DataFolder() const;
  /// The seed that the game and its own server start with from the next start or restart on: a player's next
  /// try at a battle is not the same battle again.
  void Reseed(uint64_t seed);

  struct Session;

private:
  RunOptions options_;
  std::ostream& out_;
  std::unique_ptr<Session> session_;
};

}  // namespace ember::playtest
