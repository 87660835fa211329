/*
 * Gathers language, model and system version from the environment, uname and the machine's product
 * name file, with a fallback for a missing language or model.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

#include "platform/Files.h"

namespace ember::platform {

std::string DeviceInfo::LanguageOf(std::string_view locale) {
  std::string language;
  // The part before the first separator counts: "pt_BR.UTF-8" gives "pt", while an empty name
  // passes the loop and becomes "en".
  for (char c : locale.substr(0, locale.find_first_of("_.@"))) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "C" and "POSIX" name no language.
  return language.size() == 2 || language.size() == 3 ? language : "en";
}

DeviceInfo DeviceInfo::Read() {
  DeviceInfo info;
  // The order in which the C library itself decides the language of messages.
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing is passed over like an unset one.
    if (value && *value) {
      locale = value;
      break;
    }
  }
  info.language = LanguageOf(locale);
  utsname system{};
  uname(&system);
  info.systemVersion = fmt::format("{} {}", system.sysname, system.release);
  std::string model = Files::Read("/sys/devices/virtual/dmi/id/product_name").value_or("");
  while (!model.empty() && std::isspace(static_cast<unsigned char>(model.back()))) model.pop_back();
  // Without a product name the hardware type from uname, such as x86_64, stands in.
  info.model = model.empty() ? std::string(system.machine) : model;
  return info;
}

}  // namespace ember::platform
