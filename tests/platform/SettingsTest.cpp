/*
 * Checks how settings are read from two text files, the shipped defaults and the player's own. The
 * defaults decide which keys exist, and the player's file may replace their values but adds no
 * keys. A second test loads the real shipped file to make sure it is found and filled in.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/Files.h"

namespace ember::platform {
namespace {

TEST(Settings, ThePlayersFileOverridesTheDefaults) {
  TempFolder folder;
  // A # starts a comment at the head of a line but stays part of a value, as in the #news link.
  // The last line ends in \r\n, and the \r must not end up in the value.
  std::ofstream(folder / "defaults.conf") << "# shipped\n"
                                             "server.base_address = http://127.0.0.1:8401/api/\n"
                                             "\n"
                                             "community.link_1 = https://example.org/#news\n"
                                             "support.email =\n"
                                             "not a setting\n"
                                             "ads.rewarded_unit_id = unit-1\r\n";
  // Spaces around a line or its = sign are dropped. typo.key has no default, so it is not taken
  // over.
  std::ofstream(folder / "own.conf") << "  server.base_address=http://10.0.0.5:9000/api/  \n"
                                        "support.email = help@example.org\n"
                                        "typo.key = 1\n";
  Settings settings = Settings::Load(folder / "defaults.conf", folder / "own.conf");
  EXPECT_EQ(settings.Get("server.base_address"), "http://10.0.0.5:9000/api/");
  EXPECT_EQ(settings.Get("support.email"), "help@example.org");
  EXPECT_EQ(settings.Get("community.link_1"), "https://example.org/#news");
  EXPECT_EQ(settings.Get("ads.rewarded_unit_id"), "unit-1");
  EXPECT_FALSE(settings.Find("typo.key"));
  EXPECT_FALSE(settings.Find("not a setting"));
}

TEST(Settings, TheShippedDefaultsAreFoundAndHoldTheServerAddress) {
  std::filesystem::path assets = Files::FindAssets();
  // The player's file is missing here, and loading goes on with the defaults alone.
  Settings settings = Settings::Load(assets / "settings/emberguard.conf", "/nonexistent/emberguard.conf");
  EXPECT_TRUE(settings.Get("server.base_address").ends_with("/api/"));
  EXPECT_TRUE(settings.Find("ads.rewarded_unit_id"));
  EXPECT_FALSE(settings.Get("cipher.decrypt_pass_phrase").empty());
}

}  // namespace
}  // namespace ember::platform
