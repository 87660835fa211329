#include "platform/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace ember::platform {
namespace {

constexpr std::size_t kFileLimit = 2 * 1024 * 1024;
constexpr std::size_t kKeptFiles = 2;
/// Warnings and errors reach the file at once; other lines at most this late, so that the file a player sends
/// shows what led up to a fault without a disk write per line.
constexpr auto kFlushEvery = std::chrono::seconds(1);

struct State {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> file;
  std::shared_ptr<spdlog::logger> terminal;
  bool verbose = false;
  std::atomic<int> errors = 0;
  std::chrono::steady_clock::time_point flushed;
};

State& Shared() {
  static State state;
  return state;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return spdlog::level::debug;
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warning: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

std::shared_ptr<spdlog::logger> MakeTerminal() {
  // stderr, so that a tool printing its results on stdout stays readable when verbose.
  auto logger = std::make_shared<spdlog::logger>("terminal", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger->set_level(spdlog::level::debug);
  logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
  return logger;
}

/// Lines that other parts of the program write through spdlog's default logger (the local server does)
/// go through the game's own log, so they share its file, its verbosity and its error count.
class ForwardingSink final : public spdlog::sinks::base_sink<std::mutex> {
protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    const std::string_view text(message.payload.data(), message.payload.size());
    switch (message.level) {
      case spdlog::level::trace:
      case spdlog::level::debug: Log::Write(Log::Level::Debug, text); break;
      case spdlog::level::info: Log::Write(Log::Level::Info, text); break;
      case spdlog::level::warn: Log::Write(Log::Level::Warning, text); break;
      default: Log::Write(Log::Level::Error, text); break;
    }
  }
  void flush_() override {}
};

}  // namespace

void Log::Open(const std::filesystem::path& folder, bool verbose) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.verbose = verbose;
  try {
    std::filesystem::create_directories(folder);
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "emberguard.log").string(), kFileLimit,
                                                                       kKeptFiles);
    state.file = std::make_shared<spdlog::logger>("file", std::move(sink));
    state.file->set_level(spdlog::level::debug);
    state.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    state.file->flush_on(spdlog::level::warn);
    auto forwarding = std::make_shared<spdlog::logger>("forwarded", std::make_shared<ForwardingSink>());
    forwarding->set_level(spdlog::level::debug);
    spdlog::set_default_logger(std::move(forwarding));
  } catch (const std::exception& error) {
    // A log that cannot be written must not stop the game; say so once where it can be seen.
    state.file.reset();
    if (!state.terminal) state.terminal = MakeTerminal();
    state.terminal->warn("cannot write the log file in {}: {}", folder.string(), error.what());
  }
}

void Log::SetVerbose(bool verbose) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.verbose = verbose;
}

void Log::Close() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  if (state.file) state.file->flush();
  state.file.reset();
}

void Log::Write(Level level, std::string_view line) {
  auto& state = Shared();
  if (level == Level::Error) ++state.errors;
  std::lock_guard lock(state.mutex);
  if (state.file) {
    state.file->log(ToSpdlog(level), line);
    const auto now = std::chrono::steady_clock::now();
    if (now - state.flushed >= kFlushEvery) {
      state.file->flush();
      state.flushed = now;
    }
  }
  if (state.verbose) {
    if (!state.terminal) state.terminal = MakeTerminal();
    state.terminal->log(ToSpdlog(level), line);
  }
}

int Log::ErrorCount() { return Shared().errors; }

void Log::ResetErrorCount() { Shared().errors = 0; }

}  // namespace ember::platform
