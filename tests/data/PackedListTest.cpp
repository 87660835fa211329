/*
 * Pins down how packed text is split into parts, how strictly the parts are read as numbers, and
 * how numbers are printed back.
 */
#include "data/PackedList.h"

namespace ember {
namespace {

TEST(PackedList, SplitKeepsEmptyPartsUnlessAsked) {
  EXPECT_THAT(packed::Split("3||5|", '|'), testing::ElementsAre("3", "", "5", ""));
  EXPECT_THAT(packed::Split("", '|'), testing::ElementsAre(""));
  EXPECT_THAT(packed::SplitNonEmpty("3||5|", '|'), testing::ElementsAre("3", "5"));
}

TEST(PackedList, IntegersAreStrict) {
  struct Case {
    const char* text;
    bool valid;
    int value;
  };
  // IsInt and Int must agree on each text. The lowest int is written as a subtraction because
  // 2147483648 does not fit an int before the minus is applied.
  for (Case c : {Case{"12", true, 12},
                 {"-7", true, -7},
                 {"+3", true, 3},
                 {"0", true, 0},
                 {"", false},
                 {"1.5", false},
                 {"12a", false},
                 {" 1", false},
                 {"-", false},
                 {"--2", false},
                 {"+-2", false},
                 {"-+2", false},
                 {"-2147483648", true, -2147483647 - 1},
                 {"99999999999", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(packed::IsInt(c.text), c.valid);
    if (c.valid) {
      EXPECT_EQ(packed::Int(c.text), c.value);
    } else {
      EXPECT_THROW(packed::Int(c.text), PackedListError);
    }
  }
}

TEST(PackedList, DecimalsUseAPointAndNumbersPrintShort) {
  EXPECT_FLOAT_EQ(packed::Float("0.15"), 0.15f);
  EXPECT_FLOAT_EQ(packed::Float("2"), 2.0f);
  EXPECT_FLOAT_EQ(packed::Float("-.5"), -0.5f);
  // Exponents, infinities and nan are refused here, although the standard float parsers take them.
  for (const char* bad : {"", "0,15", "+-1.5", "--1", "inf", "-inf", "nan", "1e5", "."}) {
    EXPECT_THROW(packed::Float(bad), PackedListError) << bad;
  }
  // In float the product lands just above 15, near 15.000001, so printing has to round it to give
  // a bare 15.
  EXPECT_EQ(packed::Number(0.15f * 100.0f), "15");
  EXPECT_EQ(packed::Number(1.5f), "1.5");
  EXPECT_EQ(packed::Number(2.0f), "2");
}

}  // namespace
}  // namespace ember
