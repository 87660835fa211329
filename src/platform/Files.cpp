/*
 * Finds the game's data and assets folders and reads and writes whole files. A write goes to a
 * temporary file beside the target, is flushed to disk and then renamed over it, so a reader sees
 * the old contents or the new, never a part. A process that dies midway can leave its temporary
 * behind, and RemoveStaleTemporaries clears those by the process id in the name.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/PlatformError.h"

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

// Tries the folder itself, then each parent. The root is its own parent, so without the break the
// loop would never end there; a relative path runs out to empty instead.
std::optional<fs::path> FindAssetsAbove(fs::path folder) {
  std::error_code ignored;
  for (; !folder.empty(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
    if (folder == folder.root_path()) break;
  }
  return std::nullopt;
}

// write() may take only part of the data or be interrupted by a signal, so it repeats with what is
// left; 0 written counts as failure, which rules out an endless loop.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Files::Files(fs::path dataFolder, fs::path assetsFolder)
    : data_(std::move(dataFolder)), assets_(std::move(assetsFolder)) {}

fs::path Files::DataFolder(const std::optional<fs::path>& given) {
  if (given && !given->empty()) return *given;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG says a relative value is to be ignored.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "emberguard";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/emberguard";
  return fs::current_path() / ".emberguard";
}

fs::path Files::FindAssets() {
  const char* given = std::getenv("EMBERGUARD_ASSETS");
  if (given && *given) {
    if (fs::is_directory(given)) return fs::path(given);
    // A wrong setting throws rather than falling back to another assets folder unnoticed.
    throw PlatformError(fmt::format("EMBERGUARD_ASSETS names no folder: {}", given));
  }
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    if (auto found = FindAssetsAbove(program.parent_path())) return *found;
  }
  if (auto found = FindAssetsAbove(fs::current_path())) return *found;
  throw PlatformError("cannot find the game's assets folder; set EMBERGUARD_ASSETS to it");
}

bool Files::WriteAtomically(const fs::path& path, std::string_view contents) {
  const std::optional<std::string> why = TryWriteAtomically(path, contents);
  if (why) Log::Warning("{}", *why);
  return !why;
}

std::optional<std::string> Files::TryWriteAtomically(const fs::path& path, std::string_view contents) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  fs::path temporary = path;
  // For save.dat and process 4711 this is save.dat.4711.tmp, in the same folder, since rename()
  // replaces atomically only within one file system.
  temporary += fmt::format(".{}.tmp", ::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
  // The mode given to open() is narrowed by the umask, never widened; make sure of it either way.
  bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  // close() can overwrite errno, and the message needs the earlier failure.
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) {
    // Make the rename itself durable.
    int folder = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
    return std::nullopt;
  }
  if (ok) savedErrno = errno;
  fs::remove(temporary, error);
  return fmt::format("cannot write {}: {}", path.string(), std::strerror(savedErrno));
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened yields no entries, so the result is 0.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // "<name>.<process id>.tmp", as WriteAtomically names them; the process id is all digits.
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".tmp")) continue;
    const std::string stem = name.substr(0, name.size() - 4);
    const size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size()) continue;
    const std::string digits = stem.substr(dot + 1);
    // Nine digits stay below the 32-bit limit, so the conversion to pid_t cannot overflow.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    // Signal 0 only tests for the process. ESRCH alone proves it gone; EPERM, for one, means it
    // runs under another user, so its file stays.
    const pid_t writer = pid_t(std::stol(digits));
    // A process that still runs may be writing it (our own, or another copy of the game in a test's folder).
    if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
    std::error_code kind;
    if (!entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
    if (fs::remove(entry.path(), kind)) ++removed;
  }
  return removed;
}

// An empty file gives an empty string; none means it could not be opened or a read failed.
std::optional<std::string> Files::Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(contents).str();
}

}  // namespace ember::platform
