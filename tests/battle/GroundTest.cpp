/*
 * Checks the ground that scrolls under the leader, a grid of 4 by 4 tiles that are moved about as
 * the leader walks. SetUp creates the leader and the ground and ticks the world once, so that the
 * first layout exists before a test starts. The tests cover the arithmetic from coordinates to
 * cells to grid indices, then the tiles that move when the leader changes cell, and last what a
 * tile spawns.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/TerrainTile.h"
#include "battle/WorldScrolling.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"

namespace ember {
namespace {

class GroundTest : public ::testing::Test {
protected:
  World world;
  Object* leader = nullptr;
  WorldScrolling* ground = nullptr;

  void SetUp() override {
    Errors::Reset();
    auto& battle = world.Create("GameManager").Add<GameManager>();
    leader = &world.Create("PlayerCharacter_1");
    // The ground is laid out around this member, so moving it and ticking is what makes tiles
    // shift.
    battle.currentCenterCharacter = leader;
    Object& groundObject = world.Create("Ground");
    groundObject.Child("Tile").Add<TerrainTile>();
    ground = &groundObject.Add<WorldScrolling>();
    world.Tick();
  }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }

  /// The world position of every tile of the grid, in grid order.
  std::vector<glm::vec2> Layout() const {
    std::vector<glm::vec2> positions;
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y) positions.push_back(ground->TileAt(x, y)->Position());
    return positions;
  }
};

TEST_F(GroundTest, CellCoordinatesWrapIntoTheGridLikeAMathematicalRemainder) {
  // The % of C++ keeps the sign of its left side: -5 % 4 is -1, which is no grid index, where 3 is
  // needed.
  const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {4, 0}, {5, 1}, {-1, 3}, {-2, 2}, {-4, 0}, {-5, 3}, {-9, 3}};
  for (auto [cell, expected] : cases) EXPECT_EQ(ground->CalculatePositionOnAxis(cell, true), expected) << cell;
}

TEST_F(GroundTest, WorldCoordinatesRoundDownToTheirCell) {
  // Cutting off the fraction would put -0.5 into cell 0 together with 0.5, and that cell would be
  // twice as wide as the others.
  const std::pair<float, int> cases[] = {{0, 0}, {19.9f, 0}, {20, 1}, {-0.5f, -1}, {-19.9f, -1}, {-20, -2}};
  for (auto [x, expected] : cases) EXPECT_EQ(ground->CellOf(x), expected) << x;
}

TEST_F(GroundTest, TheViewAroundTheLeaderIsCoveredAndOnlyTheNewColumnMoves) {
  // First layout around cell (0, 0): cells -1..1 on both axes, 20 units each, the rest parked out of sight.
  for (int a = -1; a <= 1; ++a)
    for (int b = -1; b <= 1; ++b)
      EXPECT_EQ(ground->TileAt(ground->CalculatePositionOnAxis(a, true), ground->CalculatePositionOnAxis(b, false))
                    ->Position(),
                glm::vec2(20 * a, 20 * b));
  const auto before = Layout();
  // At x = 25 the leader is in cell 1, so cells 0 to 2 must be covered. Columns 0 and 1 stay,
  // column 2 comes to x = 40, and the column left behind at cell -1 isn't touched: three tiles
  // move.
  leader->SetPosition({25, 5});
  world.Tick();
  const auto after = Layout();
  int moved = 0;
  for (size_t i = 0; i < before.size(); ++i) moved += before[i] != after[i];
  EXPECT_EQ(moved, 3);
  for (int b = -1; b <= 1; ++b)
    EXPECT_EQ(ground->TileAt(2, ground->CalculatePositionOnAxis(b, false))->Position(), glm::vec2(40, 20 * b));
}

TEST_F(GroundTest, ATileRollsItsSpawnsEachTimeItComesIntoView) {
  Object& templates = world.Create("Templates");
  // The inactive parent keeps the prop itself out of the scene; it is only there to be copied.
  templates.SetActive(false);
  Object& prop = templates.Child("Bush");
  world.Create("SpawnManager").Add<SpawnManager>();
  Object& tileObject = world.Create("Tile");
  auto& tile = tileObject.Add<TerrainTile>();
  auto& always = tileObject.Child("Always").Add<SpawnObject>();
  always.toSpawn = prop;
  always.probability = 1;
  auto& never = tileObject.Child("Never").Add<SpawnObject>();
  never.toSpawn = prop;
  never.probability = 0;
  tile.spawnObjects = {always, never};
  world.Tick();
  tile.Spawn();
  tile.Spawn();
  // One prop for each of the two calls from the certain spawn and none from the other. Props are
  // children of the SpawnManager, not of the tile.
  EXPECT_EQ(SpawnManager::instance->Owner().ChildCount(), 2u);
}

}  // namespace
}  // namespace ember
