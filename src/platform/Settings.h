#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ember::platform {

/// The deployment's settings: server address, pass phrases, store and community links, support
/// address, ad ids. A commented default file ships in the assets; the player's own file in the data
/// folder, in the same `key = value` form, overrides any of its keys.
class Settings {
public:
  /// Reads the defaults, then the override if it exists. A line that is not `key = value` is skipped
  /// with a warning naming the file and line; so is a key in the override that the defaults lack.
  static Settings Load(const std::filesystem::path& defaults, const std::filesystem::path& override);
  /// Parses one file's text into `into`; `origin` names it in warnings.
  static void Parse(std::string_view text, std::string_view origin,
                    std::map<std::string, std::string, std::less<>>& into);

  Settings() = default;

  std::optional<std::string> Find(std::string_view key) const;
  /// The value, or the empty text for a key that is absent.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);

private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace ember::platform
