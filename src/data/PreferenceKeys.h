#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Preferences.h"

namespace ember {

/// The one list of what the app keeps on the device between runs. Everything else lives on the game server.
namespace prefs {

/// Integer: 0 Korean, 1 English.
inline constexpr std::string_view kLanguage = "language";
/// Text: the device's account id. It is the whole credential of the account: it is never written to the log.
inline constexpr std::string_view kUuid = "uuid";
/// Text: nothing writes it, so the login sends it empty.
inline constexpr std::string_view kPushId = "pushid";
/// Flags ("True"/"False") of the music and effect switches.
inline constexpr std::string_view kSoundBgm = "isOnSoundBgm";
inline constexpr std::string_view kSoundEffect = "isOnSoundEffect";
/// Integers: the tutorial's step and the page within it.
inline constexpr std::string_view kTutorialProgress = "curTutoProgress";
inline constexpr std::string_view kTutorialContent = "curtutoContentNum";
/// Flags: the first three missions of stage 1 were won on this device.
inline constexpr std::string_view kClearMission1_1 = "ClearMission1_1";
inline constexpr std::string_view kClearMission1_2 = "ClearMission1_2";
inline constexpr std::string_view kClearMission1_3 = "ClearMission1_3";
/// Text prefixes followed by a goods code: when an ad good's cool-down began, and a buff time nobody reads.
inline constexpr std::string_view kAdCoolTimePrefix = "sTimeADCoolTime_";
inline constexpr std::string_view kBuffTimePrefix = "sTimeBuff_";

inline std::string AdCoolTimeKey(std::string_view goodsCode) {
  return std::string(kAdCoolTimePrefix).append(goodsCode);
}
inline std::string BuffTimeKey(std::string_view goodsCode) { return std::string(kBuffTimePrefix).append(goodsCode); }

/// The local date and time as the ad cool-downs store it: "2026-12-29 14:05:09".
std::string LocalTimeText(std::chrono::system_clock::time_point when);
/// Reads such a text back; nothing when it is not one.
std::optional<std::chrono::system_clock::time_point> ParseLocalTime(std::string_view text);

/// Flags are stored as "True" and "False"; anything else reads false, the empty text included.
bool ReadFlag(const platform::Preferences& store, std::string_view key);
void WriteFlag(platform::Preferences& store, std::string_view key, bool value);

}  // namespace prefs
}  // namespace ember
