#pragma once

#include <filesystem>
#include <string>

namespace ember::server {

/// What an operator may change without a new build: whether the server is open, the version text that the
/// client compares with its own, and the pass phrase that enciphers the login reply's secure code.
struct ServerSettings {
  bool open = true;
  std::string version = "1.0.0";
  std::string checkDuration;  // shown while closed for maintenance
  std::string message;
  std::string passPhrase;  // from the settings file; the server refuses to start without one
};

/// Reads "key = value" lines ('#' starts a comment) over the defaults. Unknown keys and bad values are errors
/// that name the file and the line.
ServerSettings ReadSettingsFile(const std::filesystem::path& path);

}  // namespace ember::server
