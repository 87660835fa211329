#pragma once

#include <string>
#include <string_view>

namespace ember::platform {

/// What the game tells about the device: the player's language for the first start, and the model and
/// system for the support mail.
struct DeviceInfo {
  std::string language;  ///< two-letter code, "en" when the system names none
  std::string model;
  std::string systemVersion;

  static DeviceInfo Read();
  /// The language of a locale name such as "ko_KR.UTF-8".
  static std::string LanguageOf(std::string_view locale);
};

}  // namespace ember::platform
