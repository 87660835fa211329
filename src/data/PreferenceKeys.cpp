/*
 * Converts flags and local times to and from the texts kept in the device's store. LocalTimeText
 * and ParseLocalTime share one format, so a change to it must be made in both, and texts already
 * stored would no longer parse.
 */
#include "data/PreferenceKeys.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "data/PackedList.h"

namespace ember::prefs {

bool ReadFlag(const platform::Preferences& store, std::string_view key) {
  const std::string stored = store.GetString(key);  // kept: the trimmed view looks into it
  std::string_view text = packed::Trim(stored);
  constexpr std::string_view kTrue = "true";
  // equal compares the lengths too: " TRUE " reads true, "1" and "true1" read false.
  return std::ranges::equal(text, kTrue,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string LocalTimeText(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::optional<std::chrono::system_clock::time_point> ParseLocalTime(std::string_view text) {
  std::tm local{};
  const std::string line(text);
  const char* end = strptime(line.c_str(), "%Y-%m-%d %H:%M:%S", &local);
  // Characters left over after the seconds make the whole text invalid.
  if (!end || *end != 0) return std::nullopt;
  // Lets mktime work out whether daylight saving applied on that date; the 0 from the
  // initialisation would claim standard time.
  local.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&local);
  if (seconds == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

void WriteFlag(platform::Preferences& store, std::string_view key, bool value) {
  store.SetString(key, value ? "True" : "False");
}

}  // namespace ember::prefs
