#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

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
  fs::path file = folder / "sub" / "state.txt";
  ASSERT_TRUE(Files::WriteAtomically(file, "first"));
  EXPECT_EQ(Files::Read(file), "first");
  // A folder in the way of the rename makes the write fail after the temporary was made.
  fs::path blocked = folder / "blocked";
  fs::create_directories(blocked / "inside");
  EXPECT_FALSE(Files::WriteAtomically(blocked, "second"));
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << "a temporary left";
}

TEST(Files, FindsTheAssetsFromAnyWorkingDirectory) {
  TempFolder elsewhere;
  fs::path before = fs::current_path();
  fs::current_path(elsewhere.Path());
  fs::path assets = Files::FindAssets();
  fs::current_path(before);
  EXPECT_TRUE(fs::exists(assets / "settings/emberguard.conf")) << assets;

  ScopedEnvironment given("EMBERGUARD_ASSETS", elsewhere.Path().c_str());
  EXPECT_EQ(Files::FindAssets(), elsewhere.Path());
}

}  // namespace
}  // namespace ember::platform
