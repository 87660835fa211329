/*
 * Checks the rune tree's arithmetic and its rules with no screen or server. Numbers run upward
 * from 1, three to a floor and 27 to a page. Confirm takes a floor before the server has answered,
 * and Refused undoes that step.
 */
#include <gtest/gtest.h>

#include "ui/lobby/heroes/RuneTree.h"

namespace ember {
namespace {

// Index 0 of page 1 is 27 + 0 + 1 = 28, and floor 10 starts there because nine floors of three end
// at 27. The column is the remainder by three, so the third node of a floor gives 0.
TEST(RuneTree, NumbersFloorsAndColumnsFromTheBottom) {
  EXPECT_EQ(RuneTree::RuneNumber(1, 0), 28);
  EXPECT_EQ(RuneTree::FloorOf(28), 10);
  EXPECT_EQ(RuneTree::PageOf(27), 0);
  EXPECT_EQ(RuneTree::PageOf(28), 1);
  EXPECT_EQ(RuneTree::ColumnOf(1), 1);
  EXPECT_EQ(RuneTree::ColumnOf(3), 0);
  EXPECT_EQ(RuneTree::PointCost(100), 1);
  EXPECT_EQ(RuneTree::PointCost(101), 2);
}

// Numbers 1 to 3 share floor 1, 4 to 6 floor 2. Taking 2 therefore closes 1 and opens 4, while 7
// on floor 3 must wait.
TEST(RuneTree, OffersOnlyTheNextFloor) {
  RuneTree tree;
  tree.EnsurePages(2);
  EXPECT_EQ(tree.PressNode(1, false, 3), RuneTree::Press::Confirm);
  EXPECT_EQ(tree.PressNode(4, false, 3), RuneTree::Press::Refuse);
  EXPECT_EQ(tree.PressNode(2, false, 0), RuneTree::Press::Disabled);
  tree.Confirm(2);
  EXPECT_EQ(tree.PressNode(1, false, 3), RuneTree::Press::Disabled);  // its floor is taken
  EXPECT_TRUE(tree.IsCanActive(4, false));
  EXPECT_FALSE(tree.IsCanActive(7, false));
}

TEST(RuneTree, ANinthFloorOpensTheNextPage) {
  RuneTree tree;
  std::vector<RuneInfoList> listed(1);
  for (int floor = 1; floor <= 8; ++floor) listed[0].runeInfos.push_back({std::to_string(floor), "2"});
  tree.TakeListed(listed, 8);
  EXPECT_EQ(tree.activatedRunePage, 0);
  tree.Confirm(RuneTree::RuneNumber(0, 24));  // floor 9
  EXPECT_EQ(tree.activatedRunePage, 1);
  EXPECT_TRUE(tree.IsCanActive(RuneTree::RuneNumber(1, 0), false));
}

// Index 25 is confirmed but index 24 is asked about afterwards: a refusal has to free the whole
// floor, not just the pressed node.
TEST(RuneTree, ARefusedActivationLeavesFloorAndPageAsTheyWere) {
  RuneTree tree;
  std::vector<RuneInfoList> listed(1);
  for (int floor = 1; floor <= 8; ++floor) listed[0].runeInfos.push_back({std::to_string(floor), "2"});
  tree.TakeListed(listed, 8);
  tree.Confirm(RuneTree::RuneNumber(0, 25));
  tree.Refused();
  EXPECT_EQ(tree.activatedRunePage, 0);
  EXPECT_EQ(tree.activatedRuneFloor, 8);
  EXPECT_EQ(tree.activatedRuneNum[0].size(), 8u);
  EXPECT_TRUE(tree.IsCanActive(RuneTree::RuneNumber(0, 24), false));  // floor 9 can be tried again
  EXPECT_FALSE(tree.HasPending());
}

// A node is active only when both its floor and its key match the list: number 1 has the right
// floor with another key, number 4 the right key on floor 2.
TEST(RuneTree, ActiveNodesFollowTheServersKeys) {
  RuneTree tree;
  std::vector<RuneInfoList> listed(1);
  listed[0].runeInfos = {{"1", "4"}};
  tree.TakeListed(listed, 1);
  EXPECT_TRUE(tree.IsActive(2, 4, listed));
  EXPECT_FALSE(tree.IsActive(1, 2, listed));
  EXPECT_FALSE(tree.IsActive(4, 4, listed));
}

}  // namespace
}  // namespace ember
