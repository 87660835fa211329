/*
 * Checks the key and value store kept in a text file: what survives a reload, what happens to a
 * damaged file, and how failed saves behave. Most tests write through one Preferences object and
 * read back through a fresh one on the same path, so the values must have gone through the file.
 * Saving happens by Save or when the object is destroyed, which is why many stores live in a small
 * scope or as a temporary.
 */
#include "platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the whole text is in the file when
// this returns. Binary mode keeps the bytes as given.
void WriteRaw(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(Preferences, KeepsEveryTypeAcrossRunsInAnOwnerOnlyFile) {
  TempFolder folder;
  fs::path file = folder / "preferences.txt";
  {
    Preferences store(file);
    store.SetInt("language", -1);
    // 0.15 has no exact binary form, yet the value is compared exactly after the reload, so the
    // file must keep enough digits to restore the same float.
    store.SetFloat("volume", 0.15f);
    // Tabs separate the fields of a line and a line break ends it, so both have to be escaped in
    // the file, and so does the backslash.
    store.SetString("uuid", "가나다\tline\nbreak \\ end");
    store.SetString("key with\ttab", "");
    store.SetInt("gone", 3);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask leaves the permission bits: 0600 lets the owner read and write and gives group and
  // others nothing.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1) << "a temporary left";

  Preferences again(file);
  EXPECT_EQ(again.GetInt("language"), -1);
  EXPECT_EQ(again.GetFloat("volume"), 0.15f);
  EXPECT_EQ(again.GetString("uuid"), "가나다\tline\nbreak \\ end");
  EXPECT_TRUE(again.HasKey("key with\ttab"));
  EXPECT_FALSE(again.HasKey("gone"));
  // A value read as another type, or missing, gives the fallback.
  EXPECT_EQ(again.GetInt("uuid", 7), 7);
  EXPECT_EQ(again.GetString("missing"), "");
}

// The temporary store is destroyed at the end of its statement without a call to Save, so the
// value can only reach the file through the destructor.
TEST(Preferences, SavesUnsavedChangesWhenItGoes) {
  TempFolder folder;
  { Preferences(folder / "p.txt").SetString("curTutoProgress", "5"); }
  EXPECT_EQ(Preferences(folder / "p.txt").GetString("curTutoProgress"), "5");
}

TEST(Preferences, SetsADamagedFileAsideAndNeverWritesOverIt) {
  const std::string header = "emberguard preferences 1\n";
  // The first sample gives its length, 9, because the zero byte at its start would otherwise end
  // the string at once.
  const std::string damages[] = {
      std::string("\x00\x01garbage", 9),
      header + "s\tuuid\tabc",  // cut short: no final line break
      header + "i\tlanguage\tone\n",
      header + "x\tkey\tvalue\n",
      "s\tuuid\tabc\n",  // no header
  };
  for (const std::string& damaged : damages) {
    TempFolder folder;
    fs::path file = folder / "p.txt";
    WriteRaw(file, damaged);
    int errors = Log::ErrorCount();
    {
      Preferences store(file);
      // Two of the samples hold a readable uuid entry, but a damaged file is refused as a whole
      // rather than in part.
      EXPECT_FALSE(store.HasKey("uuid"));
      // The store is saved as the scope closes, so the new file and the one set aside both exist
      // for the checks below.
      store.SetString("uuid", "new");
    }
    EXPECT_EQ(Files::Read(fs::path(file) += ".damaged"), damaged);
    EXPECT_EQ(Preferences(file).GetString("uuid"), "new");
    EXPECT_EQ(Log::ErrorCount(), errors) << "a damaged file is a warning, not an engine error";

    // A second damage keeps the first one's remains too.
    WriteRaw(file, damaged);
    // Opening the store is enough to set the file aside. The braces matter: with parentheses this
    // line would declare a variable called file.
    Preferences{file};
    EXPECT_TRUE(fs::exists(fs::path(file) += ".damaged.2"));
  }
}

// A full disk: the save says it failed, the old file stays, and the change goes out with the next save.
TEST(Preferences, AFailedSaveKeepsTheOldFileAndTriesAgain) {
  TempFolder folder;
  const fs::path file = folder / "p.txt";
  { Preferences(file).SetString("uuid", "old"); }
  // 64 KiB is sixteen times the 4096-byte limit set below, so this value can't fit in the limited
  // file.
  const std::string longer(64 * 1024, 'n');
  // The file size limit holds for a whole process, so it is set in a child to spare the other
  // tests. The result names the step that failed: 1 for a save that claimed success, 2 for a lost
  // old value, 3 for a failed retry.
  const int outcome = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that Save can report.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    // Lowering just the soft limit lets the process raise it again later without special rights.
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Preferences store(file);
    store.SetString("uuid", longer);
    if (store.Save()) return 1;
    if (Preferences(fs::path(file)).GetString("uuid") != "old") return 2;
    limit.rlim_cur = unlimited;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Nothing is set again before this call: the change from the failed save must still be waiting
    // in the store.
    return store.Save() ? 0 : 3;
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(Preferences(file).GetString("uuid"), longer);
}

TEST(Preferences, SavesThatKeepFailingWarnOnceAndTheirEndIsTold) {
  TempFolder folder;
  const fs::path blocked = folder / "blocked";
  // A regular file sits where the store's folder should be, so p.txt can't be created until it is
  // removed.
  WriteRaw(blocked, "a file where the store's folder should be");
  Log::Open(folder.Path(), false);
  Preferences store(blocked / "p.txt");
  // The game saves every frame while a change waits.
  for (int episode = 0; episode < 2; ++episode) {
    // The second change arrives while saves are still failing and must not start a second warning:
    // 60 failed saves give one line in the log.
    store.SetInt("frame", episode);
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(store.Save());
  }
  fs::remove(blocked);
  EXPECT_TRUE(store.Save());
  // A further save after the recovery must not announce the recovery again.
  EXPECT_TRUE(store.Save());
  Log::Close();
  const std::string log = *Files::Read(folder / "emberguard.log");
  const auto count = [&](std::string_view what) {
    int found = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("cannot write"), 1) << log;
  EXPECT_EQ(count("could be written again"), 1) << log;
  EXPECT_EQ(Preferences(blocked / "p.txt").GetInt("frame"), 1);
}

TEST(Preferences, EachServerHasItsOwnFile) {
  TempFolder folder;
  fs::path local = Preferences::FileFor(folder.Path(), "http://127.0.0.1:8401/api/");
  fs::path other = Preferences::FileFor(folder.Path(), "http://127.0.0.1:8402/api/");
  // This address differs from the first by an underscore in place of the colon. A file name made
  // by just replacing colons with underscores would be the same for both servers.
  fs::path similar = Preferences::FileFor(folder.Path(), "http://127.0.0.1_8401/api/");
  EXPECT_NE(local, other);
  EXPECT_NE(local, similar);
  EXPECT_EQ(local, Preferences::FileFor(folder.Path(), "http://127.0.0.1:8401/api/"));
  // The slashes of the address must not turn into subfolders.
  EXPECT_EQ(local.parent_path(), folder.Path());

  { Preferences(local).SetString("uuid", "first account"); }
  { Preferences(other).SetString("uuid", "second account"); }
  EXPECT_EQ(Preferences(local).GetString("uuid"), "first account");
  EXPECT_EQ(Preferences(other).GetString("uuid"), "second account");
}

}  // namespace
}  // namespace ember::platform
