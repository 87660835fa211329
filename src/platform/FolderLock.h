#pragma once

#include <filesystem>

namespace ember::platform {

/// Keeps a second copy of the game off a data folder while this one plays: both would write the same
/// preferences and database, and the later one would win. The lock is the system's on a file in the folder,
/// so it goes with the process however the process ends; a killed game never leaves the folder locked.
class FolderLock {
public:
  /// Throws PlatformError, saying what to do, when another process holds the folder or it cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int fd_ = -1;
};

}  // namespace ember::platform
