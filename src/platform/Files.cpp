#include "platform/Files.h"

#include <fcntl.h>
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

std::optional<fs::path> FindAssetsAbove(fs::path folder) {
  std::error_code ignored;
  for (; !folder.empty(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
    if (folder == folder.root_path()) break;
  }
  return std::nullopt;
}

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
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  fs::path temporary = path;
  temporary += fmt::format(".{}.tmp", ::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Warning("cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  // The mode given to open() is narrowed by the umask, never widened; make sure of it either way.
  bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) {
    // Make the rename itself durable.
    int folder = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
    return true;
  }
  if (ok) savedErrno = errno;
  Log::Warning("cannot write {}: {}", path.string(), std::strerror(savedErrno));
  fs::remove(temporary, error);
  return false;
}

std::optional<std::string> Files::Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(contents).str();
}

}  // namespace ember::platform
