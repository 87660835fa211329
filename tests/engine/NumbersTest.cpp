/*
 * Pins the exact results of the number helpers: text output, rounding, splitting and parsing with
 * a fallback.
 */
#include <gtest/gtest.h>

#include "engine/util/Numbers.h"

namespace ember {
namespace {

TEST(Numbers, TextIsLocaleFreeAtSevenSignificantDigits) {
  // 0.15f * 100 comes out slightly above 15, which seven digits round away; negative zero loses
  // its sign.
  const std::pair<float, const char*> cases[] = {
      {0.15f * 100, "15"}, {2.5f, "2.5"}, {1.0f / 3.0f, "0.3333333"}, {-0.0f, "0"}, {1234567.0f, "1234567"}};
  for (auto [value, text] : cases) EXPECT_EQ(FloatText(value), text) << value;
}

TEST(Numbers, RoundingAndTruncation) {
  // Ties go to the even neighbour, so 2.5 falls and 3.5 rises.
  EXPECT_EQ(RoundHalfEven(2.5f), 2);
  EXPECT_EQ(RoundHalfEven(3.5f), 4);
  EXPECT_EQ(RoundHalfEven(-2.5f), -2);
  EXPECT_EQ(Truncate(-2.7f), -2);
  // Too large for an int, so it is held at the maximum.
  EXPECT_EQ(Truncate(1e20f), 2147483647);
}

TEST(Numbers, SplitKeepsEmptyPartsAndParsingRejectsJunk) {
  EXPECT_EQ(Split("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Split("", '|'), (std::vector<std::string>{""}));
  EXPECT_EQ(Split("1_2_", '_'), (std::vector<std::string>{"1", "2", ""}));
  EXPECT_EQ(ParseInt("42"), 42);
  // One stray character rejects the whole text and returns the fallback.
  EXPECT_EQ(ParseInt("4x", -1), -1);
  EXPECT_EQ(ParseInt("", -1), -1);
  EXPECT_EQ(ParseFloat("0.25"), 0.25f);
  EXPECT_EQ(ParseFloat("abc", 9), 9);
}

}  // namespace
}  // namespace ember
