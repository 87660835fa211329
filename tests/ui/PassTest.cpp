/*
 * Opens the battle pass at two pass days and compares each day's slider and locks with the
 * expected row. The pass day is read from the shared DataContainer, so it is set before the screen
 * is opened.
 */
#include <gtest/gtest.h>

#include "RankingFixture.h"
#include "data/DataContainer.h"
#include "ui/lobby/community/UI_Battlepass.h"

namespace ember {
namespace {

TEST(Pass, DaysBeforeThePassDayAreFullItsDayHalfAndLaterDaysLocked) {
  testing_ui::CommunityWorld w;
  UI_Battlepass& pass = *w.screens.battlePass;
  struct Case {
    int passDay;
    std::vector<float> progress;
  } cases[] = {{3, {1, 1, 0.5f, 0, 0}}, {0, {0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    w.mm->dataContainer().passDate = c.passDay;
    pass.Start_UI_Battlepass();
    pass.Start_UI_Battlepass();  // opened again: each day once, numbered from 1
    // Comparing with the child count catches rows left over from the first opening.
    ASSERT_EQ(pass.battlePassList.size(), pass.content->ChildCount());
    for (size_t day = 0; day < c.progress.size(); ++day) {
      const BattlePass& row = *pass.battlePassList[day];
      EXPECT_EQ(row.dateNum, static_cast<int>(day) + 1);
      EXPECT_FLOAT_EQ(row.slider->Value(), c.progress[day]) << "pass day " << c.passDay << ", day " << day + 1;
      EXPECT_EQ(row.freeRewardLocker->ActiveSelf(), row.dateNum > c.passDay);
      EXPECT_TRUE(row.passLocker->ActiveSelf());  // nobody holds the pass
    }
  }
}

}  // namespace
}  // namespace ember
