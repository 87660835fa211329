/*
 * Tests the text table, in which a row is one text and a column is one language. Lookups outside
 * the table fall back instead of failing, while a faulty file is refused with an error naming the
 * file.
 */
#include "data/LanguageData.h"

#include "data/DataFileError.h"

namespace ember {
namespace {

TEST(LanguageData, FallsBackToTheFirstColumnAndTheEmptyText) {
  LanguageData table = LanguageData::FromJson(R"({"texts": [["시작", "Start"], ["끝", "End"]]})", "menu.json");
  struct Case {
    int key, language;
    const char* text;
  };
  // A language without a column, 2 or -1, falls back to the first column. A key outside the two
  // rows, 2 or -1, gives an empty text.
  for (Case c : {Case{0, 0, "시작"}, {1, 1, "End"}, {1, 2, "끝"}, {0, -1, "시작"}, {2, 1, ""}, {-1, 0, ""}}) {
    SCOPED_TRACE(testing::Message() << c.key << " in " << c.language);
    EXPECT_EQ(table.GetText(c.key, c.language), c.text);
  }
  EXPECT_EQ(LanguageData{}.GetText(0, 0), "");
}

TEST(LanguageData, ReadsTheCurrentLanguageAtEveryCall) {
  LanguageData table = LanguageData::FromJson(R"({"texts": [["예", "Yes"]]})", "t.json");
  // The table is not loaded again between the switches, so the language must be looked up at the
  // time of the call.
  SetCurrentLanguage(1);
  EXPECT_EQ(table.GetText(0), "Yes");
  SetCurrentLanguage(0);
  EXPECT_EQ(table.GetText(0), "예");
}

TEST(LanguageData, AFaultyFileNamesItselfAndTheText) {
  // The four faults are text that is no JSON, a number in place of the list, a row shorter than
  // the first, and an entry that is not a string.
  for (const char* text :
       {"not json", R"({"texts": 3})", R"({"texts": [["a", "b"], ["c"]]})", R"({"texts": [["a", 5]]})"}) {
    SCOPED_TRACE(text);
    try {
      LanguageData::FromJson(text, "shop.json");
      ADD_FAILURE() << "read without error";
    } catch (const DataFileError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("shop.json"));
    }
  }
  try {
    LanguageData::FromJson(R"({"texts": [["a", "b"], ["c"]]})", "shop.json");
  } catch (const DataFileError& error) {
    // Texts are counted from 0, so "text 1" is the second row, the one with a single column.
    EXPECT_THAT(error.what(), testing::HasSubstr("text 1"));
  }
}

}  // namespace
}  // namespace ember
