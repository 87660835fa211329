#include "data/BackupFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace ember {

bool BackupFile::Write(const std::filesystem::path& dataFolder, std::string_view uuid) {
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  const std::filesystem::path target = dataFolder / kFileName;
  const std::filesystem::path temporary = dataFolder / (std::string(kFileName) + ".tmp");
  // Created owner-only from the start, so the id is never readable by others, not even for a moment.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  bool written = true;
  for (size_t done = 0; done < uuid.size() && written;) {
    ssize_t count = ::write(fd, uuid.data() + done, uuid.size() - done);
    written = count > 0;
    if (written) done += static_cast<size_t>(count);
  }
  written = ::close(fd) == 0 && written;
  if (written) std::filesystem::rename(temporary, target, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace ember
