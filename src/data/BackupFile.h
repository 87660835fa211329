#pragma once

#include <filesystem>
#include <string_view>

namespace ember {

/// The one plain file the app writes: the device's account id in "backup.dat" directly in the persistent data
/// folder, rewritten at every lobby start. It is there for the player's own backup, and the app takes the id back
/// from it when the preferences of its own server were lost or damaged. The id is the whole credential, so the
/// file is readable by its owner only.
class BackupFile {
public:
  static constexpr std::string_view kFileName = "backup.dat";

  /// Replaces the file with `uuid`, as it stands, with no line end. Returns false when it cannot be written.
  static bool Write(const std::filesystem::path& dataFolder, std::string_view uuid);
};

}  // namespace ember
