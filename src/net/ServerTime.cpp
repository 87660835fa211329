/*
 * Reads the server's written time into seconds and compares it with the device's clock. No time
 * zone is applied, so the gap is right only if the local seconds count local wall time the same
 * way.
 */
#include "net/ServerTime.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace ember {

std::optional<int64_t> ServerTime::ParseSeconds(std::string_view text) {
  const std::string line(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char separator = 0;
  int read = 0;
  // Either form the server has written: 2026-12-29 10:00:00 (or with a T), or 12/29/2026 10:00:00.
  const bool dashed = std::sscanf(line.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &separator, &hour,
                                  &minute, &second, &read) == 7 &&
                      (separator == ' ' || separator == 'T');
  if (!dashed &&
      std::sscanf(line.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &read) != 6)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // Second 60 is let through for a leap second and counts as the next minute's first.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  const auto days = std::chrono::sys_days(date).time_since_epoch().count();
  // 1970-01-02 01:00:05 gives 86400 + 3600 + 5 = 90005.
  return static_cast<int64_t>(days) * 86400 + hour * 3600 + minute * 60 + second;
}

int ServerTime::GapSeconds(std::string_view serverTime, int64_t localWallSeconds) {
  std::optional<int64_t> server = ParseSeconds(serverTime);
  return server ? static_cast<int>(*server - localWallSeconds) : 0;
}

}  // namespace ember
