#include "data/PreferenceKeys.h"

#include <algorithm>
#include <cctype>

#include "data/PackedList.h"

namespace ember::prefs {

bool ReadFlag(const platform::Preferences& store, std::string_view key) {
  std::string_view text = packed::Trim(store.GetString(key));
  constexpr std::string_view kTrue = "true";
  return std::ranges::equal(text, kTrue,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void WriteFlag(platform::Preferences& store, std::string_view key, bool value) {
  store.SetString(key, value ? "True" : "False");
}

}  // namespace ember::prefs
