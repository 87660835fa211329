#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ember::platform {

/// Where the game's files live, and the one safe way to write them: the player's data folder (XDG, or
/// the folder given on the command line) and the read-only assets folder shipped with the program.
class Files {
public:
  Files(std::filesystem::path dataFolder, std::filesystem::path assetsFolder);

  /// The data folder given, else $XDG_DATA_HOME/emberguard, else ~/.local/share/emberguard.
  static std::filesystem::path DataFolder(const std::optional<std::filesystem::path>& given = std::nullopt);
  /// $EMBERGUARD_ASSETS, else the first `assets/` folder beside or above the running program, else
  /// beside or above the working directory. Throws PlatformError when there is none.
  static std::filesystem::path FindAssets();

  /// Writes the whole file or nothing: a temporary beside it ("<name>.<process id>.tmp"), flushed to disk, then
  /// renamed over it. The file is readable by its owner only. Returns false (and logs why) on failure.
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view contents);
  /// The same without the log: why it failed, or nothing when it was written. For callers that retry and say
  /// so once.
  static std::optional<std::string> TryWriteAtomically(const std::filesystem::path& path, std::string_view contents);
  /// Removes the temporaries that killed writes left in `folder`: those of processes that no longer run. A
  /// running process's, another file's, a link or a folder is never touched. Returns how many went.
  static int RemoveStaleTemporaries(const std::filesystem::path& folder);
  /// The file's bytes, or nothing when it cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);

  const std::filesystem::path& Data() const { return data_; }
  const std::filesystem::path& Assets() const { return assets_; }
  /// A file under the assets folder, from a path like "art/ui/button.svg".
  std::filesystem::path Asset(std::string_view relative) const { return assets_ / relative; }

private:
  std::filesystem::path data_;
  std::filesystem::path assets_;
};

}  // namespace ember::platform
