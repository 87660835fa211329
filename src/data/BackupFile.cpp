#include "data/BackupFile.h"

#include "platform/Files.h"

namespace ember {

bool BackupFile::Write(const std::filesystem::path& dataFolder, std::string_view uuid) {
  // Written whole or not at all, and readable by its owner only.
  return platform::Files::WriteAtomically(dataFolder / kFileName, uuid);
}

}  // namespace ember
