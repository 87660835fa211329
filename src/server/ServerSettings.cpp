/*
 * Reads the settings file line by line over the defaults: cut the comment, trim, split, then match
 * the key. The first bad line throws, so no half-read settings are returned. A key given twice
 * keeps its last value.
 */
#include "server/ServerSettings.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace ember::server {
namespace {

std::string Trim(const std::string& text) {
  // The carriage return is trimmed too, so files with Windows line ends read the same.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

ServerSettings ReadSettingsFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(fmt::format("cannot read the settings file {}", path.string()));
  ServerSettings settings;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Cuts at the first '#' wherever it stands, so no value can contain one.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    // Only the first '=' splits, so "message = a=b" gives the value "a=b".
    const auto equals = line.find('=');
    const auto fault = [&](std::string_view what) {
      return std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, what));
    };
    if (equals == std::string::npos) throw fault("expected key = value");
    const std::string key = Trim(line.substr(0, equals));
    const std::string value = Trim(line.substr(equals + 1));
    if (key == "status") {
      if (value != "open" && value != "maintenance") throw fault("status is open or maintenance");
      settings.open = value == "open";
    } else if (key == "version") {
      settings.version = value;
    } else if (key == "check_duration") {
      settings.checkDuration = value;
    } else if (key == "message") {
      settings.message = value;
    } else if (key == "pass_phrase") {
      // Catches only a key with no value; a file without the key leaves passPhrase empty here.
      if (value.empty()) throw fault("the pass phrase may not be empty");
      settings.passPhrase = value;
    } else {
      throw fault(fmt::format("unknown setting {}", key));
    }
  }
  return settings;
}

}  // namespace ember::server
