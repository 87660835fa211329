/*
 * Tries four prototype components one by one: a key switchboard, a random maze walk, obstacles
 * that follow the player and an arrow towards a target off the screen. Each test makes its objects
 * by hand, sets the component's fields before the first tick, then drives it by ticks or direct
 * calls. An error counted along the way fails the test in TearDown.
 */
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Errors.h"
#include "quests/prototype/Level1.h"
#include "quests/prototype/Level2.h"
#include "quests/prototype/Level4.h"
#include "quests/prototype/TestNavi.h"

namespace ember::prototype {
namespace {

class PrototypeLevelsTest : public ::testing::Test {
protected:
  void SetUp() override { Errors::Reset(); }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }
  World world;
};

TEST_F(PrototypeLevelsTest, TheSwitchboardShowsTheFifthWhileAnyIsOn) {
  auto& level = world.Create("level").Add<Level1>();
  Object* objects[5];
  for (int i = 0; i < 5; ++i) objects[i] = &world.Create("obj" + std::to_string(i + 1));
  level.obj1 = *objects[0], level.obj2 = *objects[1], level.obj3 = *objects[2], level.obj4 = *objects[3];
  level.obj5 = *objects[4];
  using K = Level1::FunctionKey;
  // A key toggles its object, and all start active: after F1 to F3 only the fourth of the keyed
  // ones is left on.
  for (K key : {K::F1, K::F2, K::F3}) level.HandleInput(key);
  EXPECT_TRUE(objects[4]->ActiveSelf()) << "the fourth is still on";
  level.HandleInput(K::F4);
  EXPECT_FALSE(objects[3]->ActiveSelf());
  EXPECT_FALSE(objects[4]->ActiveSelf());
  level.HandleInput(K::F2);
  EXPECT_TRUE(objects[1]->ActiveSelf());
  EXPECT_TRUE(objects[4]->ActiveSelf());
}

TEST_F(PrototypeLevelsTest, TheMazeWalkOpensWallsTowardsNewCellsOnly) {
  // Only the corner cell has walls here, so the walk must also pass cells whose walls cannot be
  // found without counting an error.
  for (const char* name : {"0,0,Right", "0,0,Top", "0,0,Left", "0,0,Bottom"}) world.Create(name);
  auto& tiny = world.Create("tiny").Add<Level4>();
  tiny.mazeSize = 1;
  world.Tick();
  EXPECT_NE(world.Find("0,0,Right"), nullptr) << "a single cell has nowhere to go";

  auto& maze = world.Create("maze").Add<Level4>();
  maze.mazeSize = 2;
  world.Tick();
  world.Tick();
  // Holds whichever way the random walk turns: going right it visits (1,0), (1,1) and (0,1), and
  // the corner beside that last cell is already visited, so its top wall stays.
  EXPECT_EQ(int(world.Find("0,0,Right") == nullptr) + int(world.Find("0,0,Top") == nullptr), 1)
      << "the first step opens exactly one wall of the corner";
  EXPECT_NE(world.Find("0,0,Left"), nullptr);
  EXPECT_NE(world.Find("0,0,Bottom"), nullptr);
  int visited = 0;
  for (const auto& column : maze.visited) visited += int(std::count(column.begin(), column.end(), true));
  EXPECT_EQ(visited, 4) << "on two by two the walk reaches every cell";

  auto& none = world.Create("none").Add<Level4>();
  none.mazeSize = 0;
  world.Tick();
  EXPECT_TRUE(none.visited.empty());
}

TEST_F(PrototypeLevelsTest, ObstaclesLeftBehindAreReplacedNearThePlayer) {
  Object& player = world.Create("player");
  Object& rock = world.Create("rock");
  auto& level = world.Create("level").Add<Level2>();
  level.player = player;
  level.obstaclePrefab = rock;
  level.obstacleCount = 6;
  world.Tick();
  EXPECT_FALSE(rock.ActiveSelf());
  level.SpawnObstacles();
  player.SetPosition({40, 0});
  level.SpawnObstacles();
  world.Tick();
  ASSERT_EQ(level.obstacles.size(), 12u);
  for (const Ref<Object>& obstacle : level.obstacles) {
    ASSERT_TRUE(obstacle);
    // An obstacle left round the old place would be about 35 units or more away, as the player
    // moved 40; the small excess over 5 allows for rounding.
    EXPECT_LE(glm::distance(obstacle->Position(), player.Position()), 5.0001f);
  }
}

TEST_F(PrototypeLevelsTest, TheArrowStandsOnTheEdgeTowardsAnOffScreenTarget) {
  // The angle of a 1920 by 1080 screen's diagonal above the horizontal, about 29.4 degrees.
  const float diagonal = glm::degrees(std::acos(1920 / std::sqrt(1080.f * 1080 + 1920.f * 1920)));
  struct Case {
    float degrees;
    glm::vec2 fromCentre;
    glm::vec2 anchor;
    std::string band;
  };
  // Zero degrees is up and 90 is right. The band fixes one coordinate at its margin and the other
  // follows fromCentre: 0.5 + 0.25 * 0.44 = 0.61. Values past the edge, such as 2 or 5, stop at
  // 0.94.
  for (const Case& c : {Case{0, {0, 1}, {0.5f, 0.96f}, "up"}, Case{90, {1, 0.25f}, {0.94f, 0.61f}, "right"},
                        Case{-90, {-1, 0.25f}, {0.06f, 0.61f}, "left"}, Case{180, {2, -0.5f}, {0.94f, 0.04f}, "down"},
                        Case{10, {5, 0.6f}, {0.94f, 0.96f}, "up"}}) {
    const auto placed = TestNavi::Place(c.degrees, c.fromCentre, diagonal);
    EXPECT_EQ(placed.band, c.band) << c.degrees;
    EXPECT_NEAR(placed.anchor.x, c.anchor.x, 1e-5f) << c.degrees;
    EXPECT_NEAR(placed.anchor.y, c.anchor.y, 1e-5f) << c.degrees;
  }

  Object& eye = world.Create("camera");
  // With the camera at the origin, the view's top edge is at y = 10.
  eye.Add<Camera>().halfHeight = 10;
  Object& canvas = world.Create("canvas");
  canvas.Add<Canvas>();
  Object& arrow = world.Create("arrow");
  RectTransform::Of(arrow);
  arrow.SetActive(false);
  Object& player = world.Create("player");
  Object& target = world.Create("target");
  auto& navi = target.Add<TestNavi>();
  navi.indicator = arrow, navi.indicatorCanvas = canvas, navi.player = player;
  target.SetPosition({0, 10});  // exactly on the top edge counts as on screen
  world.Tick();
  ASSERT_TRUE(navi.instance);
  EXPECT_FALSE(navi.instance->ActiveSelf());
  target.SetPosition({0, 30});
  world.Tick();
  EXPECT_TRUE(navi.instance->ActiveSelf());
  EXPECT_EQ(navi.band, "up");
  // The arrow's own rotation counts from the right, so up is 90 here but 0 for Place.
  EXPECT_NEAR(navi.instance->LocalRotation(), 90, 1e-3f) << "points straight up at the target";
}

}  // namespace
}  // namespace ember::prototype
