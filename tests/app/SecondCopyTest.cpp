#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "platform/Clock.h"
#include "platform/FolderLock.h"
#include "platform/PlatformError.h"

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

}  // namespace
}  // namespace ember
