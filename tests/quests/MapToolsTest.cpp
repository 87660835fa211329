/*
 * Checks the tools that lay copies of a tile as a hollow border, a filled floor or a straight
 * line. Each test hands a tool the fixture's tile, sets a size or count, calls Make and reads back
 * the list of laid tiles. Calling Make again replaces the earlier tiles at once, so the same tool
 * can be run several times in a row with no frame between.
 */
#include <gtest/gtest.h>

#include "engine/util/Errors.h"
#include "quests/maptools/TileLayout.h"

namespace ember {
namespace {

class MapToolsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Errors::Reset();
    tile = &world.Create("tile");
    // The pattern tile is hidden; the laid copies must be switched on by the tool, which the ring
    // test checks.
    tile->SetActive(false);
  }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }
  // Keeps the order of laying, so a comparison also checks from which end a tool starts.
  static std::vector<glm::vec2> Places(const std::vector<Ref<Object>>& tiles) {
    std::vector<glm::vec2> at;
    for (const Ref<Object>& laid : tiles) at.push_back(laid->Position());
    return at;
  }

  World world;
  // The world owns the tile, and this pointer stays valid as long as the world does.
  Object* tile = nullptr;
};

TEST_F(MapToolsTest, TheBorderRingLeavesTheMiddleEmptyAndASecondMakeReplacesTheFirst) {
  Object& ring = world.Create("ring");
  auto& make = ring.Add<MapMake>();
  make.borderSprite = *tile;
  make.center = ring;
  struct Case {
    glm::ivec2 size;
    size_t tiles;
  };
  // A 3 by 3 ring is 9 cells less the middle one, 8 in all. In 4 by 2 no cell lies inside, so all
  // 8 are laid, and a zero side lays nothing.
  for (const Case& c : {Case{{1, 1}, 1}, Case{{3, 3}, 8}, Case{{4, 2}, 8}, Case{{0, 3}, 0}}) {
    make.borderSize = c.size;
    make.Make();
    EXPECT_EQ(make.borderList.size(), c.tiles) << c.size.x << "x" << c.size.y;
    EXPECT_EQ(ring.ChildCount(), c.tiles) << "the old set is gone at once";
  }
  make.borderSize = {3, 3};
  make.Make();
  for (const Ref<Object>& laid : make.borderList) {
    EXPECT_EQ(laid->Name(), "Tile");
    EXPECT_TRUE(laid->ActiveSelf());
    EXPECT_NE(laid->Position(), glm::vec2(0, 0)) << "the middle cell stays empty";
  }
  // Three tiles of 1 with 0.1 between them span 3.2; the first is laid at the span's edge, half a tile off centre.
  EXPECT_NEAR(make.borderList.front()->Position().x, -1.6f, 1e-5f);
}

TEST_F(MapToolsTest, TheFloorFillsEveryCellRoundItsCentre) {
  Object& centre = world.Create("centre");
  // Off the origin, so that tiles laid round the world's centre instead of this object would be
  // noticed.
  centre.SetPosition({10, 0});
  auto& floor = world.Create("floor").Add<MapMake_Floor>();
  floor.tilePrefab = *tile;
  floor.center = centre;
  floor.borderSize = {2, 3};
  floor.Make();
  ASSERT_EQ(floor.tileList.size(), 6u);
  // Two tiles of 1 with a gap of 0.1 span 2.1, and half of that left of 10 is 8.95.
  EXPECT_NEAR(floor.tileList[0]->Position().x, 8.95f, 1e-5f);
  // Three rows span 3.2 and start at -1.6; the third lies two steps of 1.1 higher, at 0.6.
  EXPECT_NEAR(floor.tileList[5]->Position().y, 0.6f, 1e-5f);
  floor.Make();
  // Still 6 and not 12: the second Make has removed the first floor.
  EXPECT_EQ(centre.ChildCount(), 6u);
}

TEST_F(MapToolsTest, ALineRunsWholeUnitsFromTheObjectInItsDirection) {
  Object& start = world.Create("start");
  start.SetPosition({2, 3});
  auto& line = start.Add<MapMake_Line>();
  line.borderSprite = *tile;
  using D = MapMake_Line::TileDirection;
  struct Case {
    D direction;
    std::vector<glm::vec2> at;
  };
  // Tiles are laid from the far end towards the object, whose own cell stays free: to the left of
  // (2, 3) they go to x = -1, 0 and 1.
  for (const Case& c : {Case{D::Left, {{-1, 3}, {0, 3}, {1, 3}}}, Case{D::Right, {{5, 3}, {4, 3}, {3, 3}}},
                        Case{D::Down, {{2, 0}, {2, 1}, {2, 2}}}, Case{D::Up, {{2, 6}, {2, 5}, {2, 4}}}}) {
    line.tileDirection = c.direction;
    line.timeCount = 3;
    line.Make();
    EXPECT_EQ(Places(line.borderList), c.at) << int(c.direction);
  }
  // The run before left three tiles, so a count of zero has to clear them as well as lay none.
  line.timeCount = 0;
  line.Make();
  EXPECT_TRUE(line.borderList.empty());
  EXPECT_EQ(start.ChildCount(), 0u);
}

}  // namespace
}  // namespace ember
