#pragma once

#include <cstdint>
#include <string>

namespace ember::server {

/// The server's one source of time, replaceable so that tests can move the day forward.
class ServerClock {
public:
  virtual ~ServerClock() = default;
  /// Microseconds since the Unix epoch.
  virtual std::int64_t NowMicros() = 0;

  std::int64_t NowSeconds() { return NowMicros() / 1'000'000; }
};

/// The machine's clock.
class MachineClock final : public ServerClock {
public:
  std::int64_t NowMicros() override;
};

/// "yyyy-MM-dd HH:mm:ss" in the machine's local time: the form in which the client reads the server's clock
/// and the time of a chat message.
std::string LocalTimeText(std::int64_t seconds);

}  // namespace ember::server
