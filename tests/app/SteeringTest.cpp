/*
 * Runs a table of situations through Steering::Direction and checks that each answer is a unit
 * vector leaning the expected way, then that a situation with nothing in it gives no direction.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "playtest/Steering.h"

namespace ember::playtest {
namespace {

TEST(Steering, AHealthyTeamAimsAtTheNearestEnemyAndRunsFromBossesAndAHurtOneFromEveryone) {
  struct Case {
    const char* name;
    float health;
    std::vector<glm::vec2> enemies;
    std::vector<glm::vec2> bosses;
    glm::vec2 towards;  // the direction the stick should lean to
  };
  const Case cases[] = {
      {"healthy, one enemy in sight", 1, {{6, 0}}, {}, {1, 0}},
      {"healthy, the nearer of two", 1, {{0, 5}, {-9, 0}}, {}, {0, 1}},
      {"hurt, one enemy close", 0.2f, {{2, 0}}, {}, {-1, 0}},
      {"healthy, a boss near and an enemy beyond it", 1, {{8, 0}}, {{4, 0}}, {-1, 0}},
  };
  for (const Case& c : cases) {
    Steering steering;
    steering.health = c.health;
    steering.enemies = c.enemies;
    steering.bosses = c.bosses;
    const glm::vec2 direction = steering.Direction();
    EXPECT_NEAR(glm::length(direction), 1, 1e-4) << c.name;
    // Both vectors have length one, so the dot product is the cosine of the angle between them:
    // above 0.7 allows about 45 degrees of stray.
    EXPECT_GT(glm::dot(direction, c.towards), 0.7f) << c.name;
  }
  EXPECT_EQ(Steering{}.Direction(), glm::vec2(0, 0)) << "nothing about, at home: the stick rests";
}

}  // namespace
}  // namespace ember::playtest
