/*
 * Checks that a data folder admits one holder at a time, that a refusal names its reason and the
 * folder, and that the lock ends with its holder, whether by leaving scope or by SIGKILL. Refusal
 * turns each attempt into text that the tests can compare.
 */
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "platform/PlatformError.h"

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

// Takes the lock and lets it go again at once; an empty result means the folder was free.
std::string Refusal(const fs::path& folder) {
  try {
    FolderLock lock(folder);
  } catch (const PlatformError& error) {
    return error.what();
  }
  return {};
}

TEST(FolderLock, ASecondCopyIsToldWhyAndTheFolderFreesWhenTheFirstEnds) {
  TempFolder folder;
  {
    // Both attempts come from this one process, so the lock has to refuse a second holder even
    // there.
    FolderLock first(folder.Path());
    const std::string refusal = Refusal(folder.Path());
    EXPECT_NE(refusal.find("another copy of Emberguard"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(folder.Path().string()), std::string::npos) << refusal;
  }
  EXPECT_EQ(Refusal(folder.Path()), "");

  // A copy killed while it plays leaves nothing that keeps the next one out.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  KillableChild holder([&] {
    FolderLock lock(folder.Path());
    (void)!::write(ready[1], "x", 1);
    ::pause();
  });
  char signal = 0;
  // The child writes its byte only once it holds the lock, so this blocking read keeps the next
  // check from running too early.
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  EXPECT_NE(Refusal(folder.Path()), "");
  holder.Kill();
  EXPECT_EQ(Refusal(folder.Path()), "");
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(FolderLock, AReadOnlyFolderIsNamed) {
  TempFolder folder;
  // Runs in a child because dropped root rights cannot be regained by the test process.
  const int named = InChild([&] {
    fs::permissions(folder.Path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    DropRoot();
    return Refusal(folder.Path()).starts_with("cannot write in the data folder " + folder.Path().string()) ? 0 : 1;
  });
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(named, 0);
}

}  // namespace
}  // namespace ember::platform
