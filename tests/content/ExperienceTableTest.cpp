/*
 * Loads the shipped experience table to see that no level costs less than the one before, and
 * feeds faulty texts to the parser, which must refuse each with an exact message naming the source
 * and the place.
 */
#include <gtest/gtest.h>

#include "content/battle/ExperienceTable.h"
#include "data/DataFileError.h"
#include "platform/Files.h"

namespace ember::content {
namespace {

TEST(ExperienceTable, TheShippedTableStartsAtTheFirstLevelAndNeverShrinks) {
  const ExperienceTable table = ExperienceTable::Load(platform::Files::FindAssets() / "data/experience.json");
  // With fewer than two entries the loop below would compare nothing and the test would pass idly.
  ASSERT_GE(table.toNextLevel.size(), 2u);
  for (size_t i = 1; i < table.toNextLevel.size(); ++i) EXPECT_GE(table.toNextLevel[i], table.toNextLevel[i - 1]);
}

TEST(ExperienceTable, AFaultyTableIsRefusedByName) {
  // Entry i belongs to level i + 1: in 700, 900, 800 the drop is at index 2, which the message
  // calls level 3.
  const std::pair<const char*, const char*> cases[] = {
      {"[1, 2]", "experience.json: needs the list \"toNextLevel\""},
      {R"({"toNextLevel": []})", "experience.json: needs the list \"toNextLevel\""},
      {R"({"toNextLevel": [700, 0]})", "experience.json: toNextLevel[1] must be a positive whole number"},
      {R"({"toNextLevel": [700, 1.5]})", "experience.json: toNextLevel[1] must be a positive whole number"},
      {R"({"toNextLevel": [700, 900, 800]})", "experience.json: level 3 needs less than level 2"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ExperienceTable::Parse(text, "experience.json");
      ADD_FAILURE() << text;
    } catch (const DataFileError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace ember::content
