/*
 * Turns `key = value` text into string pairs and lays the override over the defaults. Load parses
 * the defaults straight into the result, then parses the override into a map of its own and copies
 * over just the keys the result already holds. The defaults therefore have to come first, since
 * they decide which keys are known; Set does no such check.
 */
#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace ember::platform {
namespace {

std::string_view Trim(std::string_view text) {
  // The carriage return counts as space, so files with Windows line ends parse the same.
  constexpr std::string_view kSpace = " \t\r";
  auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void Settings::Parse(std::string_view text, std::string_view origin,
                     std::map<std::string, std::string, std::less<>>& into) {
  int number = 0;
  while (!text.empty()) {
    ++number;
    auto end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    // The first equals sign splits the line: `a = b=c` gives key `a` and value `b=c`.
    auto equals = line.find('=');
    std::string_view key = equals == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, equals));
    // A line without an equals sign and one such as `= x` both end here, so `equals` is a real
    // position below.
    if (key.empty()) {
      Log::Warning("{}:{}: expected `key = value`, skipped", origin, number);
      continue;
    }
    // Values are taken as they stand after the equals sign, so that a link may hold a '#'.
    into.insert_or_assign(std::string(key), std::string(Trim(line.substr(equals + 1))));
  }
}

Settings Settings::Load(const std::filesystem::path& defaults, const std::filesystem::path& override) {
  Settings settings;
  if (auto text = Files::Read(defaults)) {
    Parse(*text, defaults.string(), settings.values_);
  } else {
    Log::Warning("cannot read the default settings {}", defaults.string());
  }
  if (auto text = Files::Read(override)) {
    std::map<std::string, std::string, std::less<>> own;
    Parse(*text, override.string(), own);
    for (auto& [key, value] : own) {
      if (!settings.values_.contains(key)) {
        Log::Warning("{}: unknown setting `{}` ignored", override.string(), key);
        continue;
      }
      settings.values_.insert_or_assign(key, std::move(value));
    }
  }
  return settings;
}

std::optional<std::string> Settings::Find(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::string Settings::Get(std::string_view key) const { return Find(key).value_or(std::string()); }

void Settings::Set(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace ember::platform
