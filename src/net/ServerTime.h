#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

/// The server's clock as its constants reply gives it, against the device's.
class ServerTime {
public:
  /// "2026-12-29 05:00:00" (or with a "T"), or "12/29/2026 05:00:00", as seconds since 1970 of that clock.
  static std::optional<int64_t> ParseSeconds(std::string_view text);
  /// Server time minus the device's local time in whole seconds; 0 when the server's text does not read.
  static int GapSeconds(std::string_view serverTime, int64_t localWallSeconds);
};

}  // namespace ember
