#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "Script.h"

namespace ember::playtest {

struct RunOptions {
  uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDir;  // a fresh temporary folder when none
  std::optional<std::string> server;
  std::string language = "en";
  int latency = 0;  // frames between a request and its reply
};

/// Plays a script against the real game with no window, on a virtual clock, as fast as it can.
/// The first line that fails ends the run, and so does any engine error.
class Runner {
public:
  Runner(RunOptions options, std::ostream& out);
  ~Runner();
  /// 0 when every line held; 1 after printing the line that failed and why.
  int Run(const Script& script);

  struct Session;

private:
  RunOptions options_;
  std::ostream& out_;
};

}  // namespace ember::playtest
