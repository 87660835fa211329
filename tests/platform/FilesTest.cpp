/*
 * Exercises the choice of data folder, atomic writing, the clearing of stale temporaries and the
 * search for assets against real folders on disk. Writes that have to fail or be cut short run in
 * forked children, so that a dropped root, a file size limit or a SIGKILL touches only the child,
 * and the parent then reads the folder to see what was left. The environment and the working
 * directory belong to the whole process, so tests that change them do so for a scope or put them
 * back.
 */
#include "platform/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, TheDataFolderFollowsTheCommandLineThenXdgThenHome) {
  ScopedEnvironment home("HOME", "/home/player");
  struct Case {
    const char* xdg;
    std::optional<fs::path> given;
    fs::path expected;
  };
  // Only an absolute XDG_DATA_HOME counts: unset, empty and relative values all fall back to the
  // folder under HOME. A folder given on the command line wins and is used as it is, so /tmp/mine
  // stays /tmp/mine while /data becomes /data/emberguard.
  const Case cases[] = {
      {"/data", std::nullopt, "/data/emberguard"},
      {nullptr, std::nullopt, "/home/player/.local/share/emberguard"},
      {"", std::nullopt, "/home/player/.local/share/emberguard"},
      {"relative/path", std::nullopt, "/home/player/.local/share/emberguard"},
      {"/data", fs::path("/tmp/mine"), "/tmp/mine"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(Files::DataFolder(c.given), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(Files, AFailedWriteLeavesWhatWasThereAndNoTemporary) {
  TempFolder folder;
  // Nothing here creates "sub", so the first write passes only if WriteAtomically makes the
  // missing parent folder itself.
  fs::path file = folder / "sub" / "state.txt";
  ASSERT_TRUE(Files::WriteAtomically(file, "first"));
  EXPECT_EQ(Files::Read(file), "first");
  // A folder in the way of the rename makes the write fail after the temporary was made.
  fs::path blocked = folder / "blocked";
  fs::create_directories(blocked / "inside");
  EXPECT_FALSE(Files::WriteAtomically(blocked, "second"));
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  // The two entries are "sub" and "blocked"; a third would be the temporary of the failed write.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << "a temporary left";
}

std::ptrdiff_t Entries(const fs::path& folder) {
  return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(Files, AWriteThatCannotFinishLeavesTheOldFileWhole) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;  // in the writing process
  };
  const Case cases[] = {
      {"a read-only folder",
       [](const fs::path& folder) {
         // The mode has to change before DropRoot, because nobody may not change a folder that
         // root owns. Root ignores mode bits, so without DropRoot the write would succeed. The
         // bits for others matter to nobody, those for the owner to an ordinary user.
         fs::permissions(
             folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
         DropRoot();
       }},
      // The file size limit fails the write part of the way through, as a full disk does.
      {"a full disk",
       [](const fs::path&) {
         ::signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         // With SIGXFSZ ignored, writing past the limit returns an error instead of killing the
         // process. 4096 bytes let the start of the 64 KiB text through and refuse the rest.
         limit.rlim_cur = 4096;
         ::setrlimit(RLIMIT_FSIZE, &limit);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder / "state.txt";
    ASSERT_TRUE(Files::WriteAtomically(file, "old"));
    // The child exits with 1 for a reported success and 0 for a reported failure. Being killed
    // gives -1 and failing to drop root gives 99, so expecting exactly 0 catches those too.
    const int wrote = InChild([&] {
      c.prepare(folder.Path());
      return Files::WriteAtomically(file, std::string(64 * 1024, 'n')) ? 1 : 0;
    });
    // Deleting entries from a folder needs write permission on it, so the parent gives it back.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(wrote, 0) << "the write was reported as done";
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Entries(folder.Path()), 1) << "a temporary left";
  }
}

TEST(Files, AWriterKilledAtAnyMomentLeavesOneWholeVersion) {
  TempFolder folder;
  const fs::path file = folder / "state.txt";
  // One letter repeated over 256 KiB: a truncated file shows in its size, and a mix of two
  // versions in a second letter. Version 0 is all 'a', version 27 all 'b'.
  auto version = [](int k) { return std::string(256 * 1024, static_cast<char>('a' + k % 26)); };
  ASSERT_TRUE(Files::WriteAtomically(file, version(0)));
  int caughtWriting = 0;  // kills that left a temporary behind, so that the test shows it hit a write
  for (int attempt = 0; attempt < 200 && caughtWriting < 3; ++attempt) {
    // The delay runs through 0 to 7 ms, so that the kills land at different points of a write.
    const int delay = attempt % 8;
    KillableChild writer([&] {
      for (int k = 1;; ++k) Files::WriteAtomically(file, version(k));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    writer.Kill();
    const std::optional<std::string> text = Files::Read(file);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->size(), version(0).size()) << "killed after " << delay << " ms";
    // Finds nothing only when the whole text repeats its first character, that is, when it comes
    // from a single version.
    EXPECT_EQ(text->find_first_not_of(text->front()), std::string::npos) << "killed after " << delay << " ms";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
      // Removing the leftover keeps the next attempt from counting it again.
      if (entry.path() != file) caughtWriting += fs::remove(entry.path()) ? 1 : 0;
    }
  }
  EXPECT_GT(caughtWriting, 0);
}

TEST(Files, AtStartTheTemporariesOfKilledWritersGoAndNothingElse) {
  TempFolder folder;
  const fs::path file = folder / "state.txt";
  ASSERT_TRUE(Files::WriteAtomically(file, "kept"));
  // A writer killed before its rename leaves "<name>.<its id>.tmp"; a process that has ended and been reaped is
  // gone for good.
  KillableChild writer([] { ::pause(); });
  const int dead = writer.Pid();
  writer.Kill();
  const auto temporary = [&](int pid) { return folder / fmt::format("state.txt.{}.tmp", pid); };
  std::ofstream(temporary(dead)) << "half";
  // Our own id and 1 belong to live processes; "notes" and "12a" are not process ids, and ".tmp"
  // has no id at all.
  const std::vector<fs::path> kept = {
      file, temporary(::getpid()), temporary(1), folder / "notes.tmp", folder / "state.txt.12a.tmp", folder / ".tmp"};
  // Starts at 1 because entry 0 is the state file, whose text is compared at the end.
  for (size_t i = 1; i < kept.size(); ++i) std::ofstream(kept[i]) << "not ours to remove";
  // Never a link's target nor a folder, even under a dead writer's name.
  fs::create_symlink(file, folder / fmt::format("link.{}.tmp", dead));
  fs::create_directory(folder / fmt::format("folder.{}.tmp", dead));
  EXPECT_EQ(Files::RemoveStaleTemporaries(folder.Path()), 1);
  EXPECT_FALSE(fs::exists(temporary(dead)));
  for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::is_symlink(folder / fmt::format("link.{}.tmp", dead)));
  EXPECT_TRUE(fs::is_directory(folder / fmt::format("folder.{}.tmp", dead)));
  EXPECT_EQ(Files::Read(file), "kept");
  EXPECT_EQ(Files::RemoveStaleTemporaries(folder / "missing"), 0);
}

TEST(Files, FindsTheAssetsFromAnyWorkingDirectory) {
  TempFolder elsewhere;
  fs::path before = fs::current_path();
  fs::current_path(elsewhere.Path());
  fs::path assets = Files::FindAssets();
  // Put back before the expectation, so that a failure does not leave later tests in the temporary
  // folder.
  fs::current_path(before);
  EXPECT_TRUE(fs::exists(assets / "settings/emberguard.conf")) << assets;

  // The variable is taken at its word: this folder holds no settings file and is returned all the
  // same.
  ScopedEnvironment given("EMBERGUARD_ASSETS", elsewhere.Path().c_str());
  EXPECT_EQ(Files::FindAssets(), elsewhere.Path());
}

}  // namespace
}  // namespace ember::platform
