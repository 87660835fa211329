#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>
#include <utility>

namespace ember::platform {

/// The debug log: progress lines and unexpected states, written to a size-limited rotating file in the
/// data folder and, when verbose, to the terminal. Errors are counted, so that tests and the playtest
/// tool can fail on any error the engine logged and swallowed.
class Log {
public:
  enum class Level { Debug, Info, Warning, Error };

  /// Starts writing to `folder`/emberguard.log (kept under about 5 MB in three files). Before this, or
  /// without it, lines go to the terminal only when verbose.
  static void Open(const std::filesystem::path& folder, bool verbose);
  static void SetVerbose(bool verbose);
  /// Flushes and closes the file.
  static void Close();

  static void Write(Level level, std::string_view line);

  template <typename... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Errors written since the start or the last reset.
  static int ErrorCount();
  static void ResetErrorCount();
};

}  // namespace ember::platform
