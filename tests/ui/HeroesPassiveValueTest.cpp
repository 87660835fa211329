/*
 * Checks how passive totals are written as text and which value counts as no number.
 */
#include <gtest/gtest.h>

#include "ui/lobby/heroes/PassiveValueText.h"

namespace ember {
namespace {

TEST(HeroesPassiveValue, WritesTotalsAsThePanelsShowThem) {
  struct Case {
    float value;
    bool percent;
    const char* shown;
  };
  // Summed in a loop because five additions of 0.01f need not give exactly 0.05f; the text must
  // still be "5".
  float fiveRunes = 0;
  for (int i = 0; i < 5; ++i) fiveRunes += 0.01f;
  // Percent values are multiplied by 100. Decimals are cut, not rounded: 3.456 gives "3.45".
  const Case cases[] = {
      {0.05f, true, "5"},    {0.125f, true, "12.50"}, {0.2f, true, "20"},     {3.456f, false, "3.45"}, {7, false, "7"},
      {2.0004f, false, "2"}, {0, true, "0"},          {fiveRunes, true, "5"}, {0.333f, true, "33.30"},
  };
  for (const Case& c : cases) EXPECT_EQ(PassiveValueText(c.value, c.percent), c.shown) << c.value;
}

TEST(HeroesPassiveValue, KnowsTheNoNumberMark) {
  EXPECT_TRUE(IsNoPassiveValue(99999));
  EXPECT_FALSE(IsNoPassiveValue(9999));
}

}  // namespace
}  // namespace ember
