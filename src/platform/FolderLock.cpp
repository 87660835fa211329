/*
 * Takes an exclusive flock on a file in the folder and holds it for as long as the descriptor
 * stays open. The file stays behind afterwards; its presence alone locks nothing.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/PlatformError.h"

namespace ember::platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "emberguard.lock";
  // O_CLOEXEC matters because a flock belongs to the open file: a program started by the game
  // would otherwise inherit the descriptor and could keep the folder locked after the game ends.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    throw PlatformError(fmt::format("cannot write in the data folder {}: {}; free it or give another with --data-dir",
                                    folder.string(), std::strerror(errno)));
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno. The constructor is about to throw, so the
    // destructor will not run and the descriptor is closed here.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      throw PlatformError(
          fmt::format("another copy of Emberguard is playing with the data folder {}; close it first, or give this one "
                      "another folder with --data-dir",
                      folder.string()));
    }
    throw PlatformError(fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error)));
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace ember::platform
