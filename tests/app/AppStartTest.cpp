#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "app/App.h"
#include "app/Headless.h"
#include "engine/Services.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/PlatformError.h"
#include "platform/Preferences.h"

namespace ember {
namespace {

// A player starts the game again while it still plays: the second copy says so and stops before it writes a
// thing into the folder, so the first one's preferences, database and log stay its own.
TEST(App, ASecondCopyOnTheSameDataFolderStopsWithAMessage) {
  std::string pattern = (std::filesystem::temp_directory_path() / "emberguard-second-XXXXXX").string();
  const std::filesystem::path data = mkdtemp(pattern.data());
  {
    platform::FolderLock playing(data);  // the copy that is already running
    AppOptions options;
    options.dataDir = data;
    platform::VirtualClock clock;
    try {
      App second(options, clock);
      ADD_FAILURE() << "a second copy started";
    } catch (const platform::PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find("another copy of Emberguard"), std::string::npos) << error.what();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), std::filesystem::directory_iterator()), 1)
        << "only the lock may be there";
  }
  std::filesystem::remove_all(data);
}

// A picture, a sound or a designers' file gone from the installed files stops the start with one line that names
// it, before the data folder is touched.
TEST(App, MissingFilesStopTheStartWithAMessage) {
  namespace fs = std::filesystem;
  const fs::path shipped = platform::Files::FindAssets();
  struct Case {
    const char* what;
    std::function<void(const fs::path& assets)> install;
    const char* named;  // the pattern of the file the message names
  };
  const Case cases[] = {
      {"the pictures and sounds",
       [&](const fs::path& assets) {
         for (const char* folder : {"art", "audio"}) {
           fs::create_directories(assets / folder);
           fs::copy_file(shipped / folder / "manifest.json", assets / folder / "manifest.json");
         }
         for (const char* folder : {"data", "text"}) fs::create_directory_symlink(shipped / folder, assets / folder);
       },
       ".*\\((art|audio)/[a-z_/]+\\.(svg|wav), \\.\\.\\.\\).*"},
      {"one text table",
       [&](const fs::path& assets) {
         for (const char* folder : {"art", "audio", "data"})
           fs::create_directory_symlink(shipped / folder, assets / folder);
         fs::copy(shipped / "text", assets / "text");
         fs::remove(assets / "text" / "heroes.json");
       },
       ".*: 1 missing or unreadable \\(text/heroes\\.json\\).*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path root = fs::temp_directory_path() / fmt::format("emberguard-holes-{}", ::getpid());
    const fs::path assets = root / "assets", data = root / "data";
    fs::create_directories(assets);
    c.install(assets);
    ::setenv("EMBERGUARD_ASSETS", assets.c_str(), 1);
    AppOptions options;
    options.headless = true;
    options.dataDir = data;
    platform::VirtualClock clock;
    try {
      App app(options, clock);
      ADD_FAILURE() << "started without them";
    } catch (const platform::PlatformError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr("are incomplete"));
      EXPECT_THAT(error.what(), ::testing::MatchesRegex(c.named));
    }
    ::unsetenv("EMBERGUARD_ASSETS");
    EXPECT_FALSE(fs::exists(data));
    fs::remove_all(root);
  }
}

// A damaged preference file is set aside, and the account on the game's own server comes back from the backup
// file, so that the next lobby does not write a new account's id over the only copy of the old one.
TEST(App, ADamagedPreferenceFileKeepsTheAccount) {
  std::string pattern = (std::filesystem::temp_directory_path() / "emberguard-damaged-XXXXXX").string();
  const std::filesystem::path data = mkdtemp(pattern.data());
  const std::filesystem::path store = platform::Preferences::FileFor(data, "local");
  std::ofstream(store) << "emberguard preferences 1\ns\tuu";  // cut off as it was written
  std::ofstream(data / "backup.dat") << "0123abcd";
  {
    AppOptions options = test::Headless(5, data);
    platform::VirtualClock clock;
    App app(options, clock);
    EXPECT_EQ(Services::Get().preferences->GetString("uuid"), "0123abcd");
  }
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(store) += ".damaged"));
  EXPECT_EQ(platform::Preferences(store).GetString("uuid"), "0123abcd");
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace ember
