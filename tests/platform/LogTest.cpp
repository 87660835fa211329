/*
 * Checks that an error raises the error count by one while a warning leaves it alone, and that the
 * error's formatted text reaches the log file.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/Files.h"

namespace ember::platform {
namespace {

TEST(Log, CountsErrorsAndWritesThemToTheDataFolder) {
  TempFolder folder;
  Log::Open(folder.Path(), false);
  // The count belongs to the whole process and may not start at zero, so the test compares the
  // difference.
  int before = Log::ErrorCount();
  Log::Warning("a warning is not an error");
  Log::Error("missing object {}", "Canvas/Pause");
  EXPECT_EQ(Log::ErrorCount(), before + 1);
  Log::Close();
  auto text = Files::Read(folder / "emberguard.log");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("missing object Canvas/Pause"), std::string::npos);
}

}  // namespace
}  // namespace ember::platform
