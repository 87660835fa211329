#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ember {

/// How the game was asked to run, from the command line or the test tool.
struct AppOptions {
  std::optional<std::string> server;  // a base address; without one the game runs its own server
  std::optional<std::filesystem::path> dataDir;
  bool verbose = false;
  bool headless = false;  // no window: the test tool drives the frames
  uint64_t seed = 0;      // 0: seeded from the wall clock
  std::string language;   // "en" or "ko" to force one; empty for the device's
};

/// Reads the command line. Returns nothing when the program should exit at once (after --help,
/// --version or a bad option), with the exit code in `exitCode`.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace ember
