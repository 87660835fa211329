/*
 * Reads the system clock in microseconds and writes times given in seconds as local text.
 */
#include "server/ServerClock.h"

#include <chrono>
#include <ctime>

namespace ember::server {

std::int64_t MachineClock::NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string LocalTimeText(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // Fills the caller's own struct, so threads share no buffer as they would with std::localtime.
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace ember::server
