/*
 * Puts a goblin with a Pathfinder into a small physics world and checks how it plans and walks
 * round walls. GetMoveCommand fills pathLeftToGo at once, so a test can look at the plan before
 * any tick; the ticks then move the goblin and use the path up. Each test gets a new world, mover
 * and animator.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/util/Errors.h"
#include "quests/minigames/Pathfinder.h"

namespace ember {
namespace {

class PathfinderTest : public ::testing::Test {
protected:
  void SetUp() override {
    Errors::Reset();
    // The mask is asked for by name, so the layer is named first; Wall puts its objects on the
    // same number 7.
    physics.Layers().Name(7, "Obstacle");
    Object& goblin = world.Create("goblin");
    mover = &goblin.Add<Pathfinder>();
    mover->obstacles = physics.Layers().Mask({"Obstacle"});
    mover->speed = 0.1f;
    animator = &goblin.Add<Animator>();
    // Starts switched off, so that finding it enabled later shows the effect of a move command.
    animator->SetEnabled(false);
    mover->animator = *animator;
    world.Tick();
  }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }

  void Wall(glm::vec2 centre, glm::vec2 size) {
    Object& wall = world.Create("wall");
    wall.SetLayer(7);
    wall.SetPosition(centre);
    wall.Add<BoxCollider>(size);
  }
  void Walk(int frames = 600) {
    for (int i = 0; i < frames; ++i) world.Tick();
  }
  glm::vec2 At() const { return mover->Position(); }

  World world;
  // Constructed from world, so it has to stay declared after it.
  PhysicsWorld physics{world};
  Pathfinder* mover = nullptr;
  Animator* animator = nullptr;
};

TEST_F(PathfinderTest, NodesSnapHalvesToEvenMultiplesAndTheHeuristicIsSquared) {
  // Nodes lie 0.5 apart and halves round to even: 0.75 / 0.5 = 1.5 becomes 2, node 1.0, while 0.25
  // / 0.5 = 0.5 becomes 0.
  EXPECT_EQ(mover->GetClosestNode({0.25f, 0.75f}), glm::vec2(0, 1));
  EXPECT_EQ(mover->GetClosestNode({-0.25f, 1.26f}), glm::vec2(0, 1.5f));
  EXPECT_FLOAT_EQ(mover->GetDistance({0, 0}, {3, 4}), 25);
  const auto open = mover->GetNeighbourNodes({0, 0});
  EXPECT_EQ(open.size(), 8u);
  EXPECT_FLOAT_EQ(open.at({0.5f, 0}), 0.5f);
  EXPECT_NEAR(open.at({0.5f, 0.5f}), 0.5f * std::sqrt(2.f), 1e-6f);
  Wall({1, 0}, {0.2f, 4});
  EXPECT_EQ(mover->GetNeighbourNodes({0.5f, 0}).count({1.f, 0}), 0u);
}

TEST_F(PathfinderTest, GoesRoundAWallAndEndsOnTheExactPointOrOnTheNode) {
  Wall({2, 0}, {0.4f, 4});
  mover->GetMoveCommand({4.1f, 0});
  EXPECT_TRUE(animator->Enabled());
  EXPECT_EQ(mover->pathLeftToGo.back(), glm::vec2(4.1f, 0));
  bool crossed = false;
  for (int i = 0; i < 900 && !mover->pathLeftToGo.empty(); ++i) {
    world.Tick();
    // The wall spans x 1.8 to 2.2 and y -2 to 2; only the mover's centre is tested against it.
    if (std::abs(At().x - 2) < 0.2f && std::abs(At().y) < 2) crossed = true;
  }
  EXPECT_FALSE(crossed) << "walked through the wall";
  EXPECT_EQ(At(), glm::vec2(4.1f, 0));
  EXPECT_EQ(mover->pathfinderState, Pathfinder::PathfinderState::Ready);
  EXPECT_FALSE(animator->Enabled());

  mover->snapToGrid = true;
  mover->GetMoveCommand({0.1f, 0.1f});
  Walk(900);
  EXPECT_EQ(At(), glm::vec2(0, 0));
}

TEST_F(PathfinderTest, StraighteningKeepsTheFarthestClearPoint) {
  // A clear line from A reaches D but not E: the path reads A, D, E, E, E.
  Wall({2, 1.5f}, {0.2f, 0.2f});
  // The line from (0, 0) to (4, 3) runs through (2, 1.5), the middle of the small wall.
  const std::vector<glm::vec2> nodes{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 3}};
  EXPECT_EQ(mover->ShortenPath(nodes), (std::vector<glm::vec2>{{0, 0}, {3, 0}, {4, 3}, {4, 3}, {4, 3}}));
  mover->searchShortcut = true;
  mover->GetMoveCommand({6, 0});
  EXPECT_EQ(mover->pathLeftToGo.front(), glm::vec2(0.5f, 0));
  EXPECT_EQ(mover->pathLeftToGo.back(), glm::vec2(6, 0));
  EXPECT_LE(mover->pathLeftToGo.size(), 4u) << "an open field straightens to one leg";
}

TEST_F(PathfinderTest, AnEnclosedTargetLeavesTheMoverWhereItStands) {
  Wall({5, 6}, {4, 0.2f});
  Wall({5, 4}, {4, 0.2f});
  // The sides reach from y 3.9 to 6.1 and overlap the top and bottom walls, leaving no gap at the
  // corners.
  Wall({3, 5}, {0.2f, 2.2f});
  Wall({7, 5}, {0.2f, 2.2f});
  mover->GetMoveCommand({5, 5});
  EXPECT_TRUE(mover->pathLeftToGo.empty());
  EXPECT_FALSE(animator->Enabled());
  Walk(10);
  EXPECT_EQ(At(), glm::vec2(0, 0));
  EXPECT_EQ(mover->pathfinderState, Pathfinder::PathfinderState::Ready);
}

TEST_F(PathfinderTest, ATargetOnTheOwnNodeWalksOnlyWithoutSnapping) {
  mover->GetMoveCommand({0.2f, 0});
  // 0.2 / 0.5 = 0.4 rounds to the node the mover stands on, so the exact point is the whole path.
  EXPECT_EQ(mover->pathLeftToGo, std::vector<glm::vec2>{glm::vec2(0.2f, 0)});
  Walk(5);
  EXPECT_EQ(At(), glm::vec2(0.2f, 0));
  mover->snapToGrid = true;
  mover->GetMoveCommand({0.1f, 0});
  EXPECT_TRUE(mover->pathLeftToGo.empty());
  EXPECT_TRUE(animator->Enabled()) << "the command switches the animator on and nothing switches it off";
}

}  // namespace
}  // namespace ember
