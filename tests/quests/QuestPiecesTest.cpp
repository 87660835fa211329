#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "battle/StageData.h"
#include "content/quests/StageQuests.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "quests/QuestIndicator.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"

namespace ember {
namespace {

TEST(QuestUnits, StageAndLevelScaleTheTargetsStrength) {
  struct Case {
    int stage, level;
    std::array<int, 5> stageBoss;
    int damage, hp;
  };
  for (const Case& c : std::vector<Case>{{1, 1, {10, 0, 20, 3, 0}, 18, 1170},
                                         {3, 9, {10, 5, 500, 5, 200}, 90, 3250},
                                         {10, 1, {0, 5, 0, 0, 0}, 50, 2050}}) {
    SCOPED_TRACE(c.stage * 10 + c.level);
    EXPECT_EQ(QuestManager::BossDamage(c.stage, c.level, c.stageBoss), c.damage);
    EXPECT_EQ(QuestManager::BossHp(c.stage, c.level, c.stageBoss), c.hp);
  }
}

TEST(QuestTimer, MinutesAndTwoDigitSecondsUntilTheTimeIsUp) {
  const std::vector<std::pair<float, std::string>> cases{{120, "2:00"},   {119.4f, "1:59"}, {60.5f, "1:00"},
                                                         {59.5f, "1:00"}, {9.2f, "0:09"},   {0.4f, "0:00"},
                                                         {0, "0:00"},     {-3, "0:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(QuestManager::TimerText(seconds), text) << seconds;
}

// The arrow's side and place on it, for a target seen at a bearing from straight up and at a point of the
// viewport (0 to 1, y up); on a 1080 x 2340 screen the diagonal stands 24.8 degrees from the vertical.
TEST(QuestArrow, StandsOnTheSideWhereTheTargetLeavesTheView) {
  const float a = QuestIndicator::DiagonalAngle({1080, 2340});
  EXPECT_NEAR(a, 24.78f, 0.05f);
  struct Case {
    glm::vec2 view;
    float bearing;
    glm::vec2 anchor;
  };
  const std::vector<Case> cases{
      {{0.5f, 1.5f}, 0, {0.5f, 0.96f}},        // straight above: the top band, on the line from the centre
      {{1.5f, 1.2f}, 20, {0.94f, 0.96f}},      // up and far right: the top band, never past the corner margin
      {{1.5f, 0.5f}, 90, {0.94f, 0.5f}},       // right
      {{1.5f, 0.7f}, 80, {0.94f, 0.588f}},     // right and a little up: where the line meets the band
      {{-0.5f, 0.5f}, -90, {0.06f, 0.5f}},     // left
      {{0.5f, -0.5f}, 180, {0.5f, 0.04f}},     // straight below
      {{0.2f, -0.5f}, -170, {0.362f, 0.04f}},  // below and left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bearing);
    const glm::vec2 at = QuestIndicator::EdgeAnchor(c.view, c.bearing, a, {0.5f, 0.5f});
    EXPECT_NEAR(at.x, c.anchor.x, 0.002f);
    EXPECT_NEAR(at.y, c.anchor.y, 0.002f);
  }
  EXPECT_NEAR(QuestIndicator::BearingFromUp({0, 0}, {0, 5}), 0, 1e-4f);
  EXPECT_NEAR(QuestIndicator::BearingFromUp({0, 0}, {-5, 0}), -90, 1e-4f);
  EXPECT_NEAR(QuestIndicator::BearingFromUp({0, 0}, {0, -5}), 180, 1e-4f);
}

// Twelve statues 5 apart find their room in the disc of a full safe zone; a disc too small for them still
// gets every statue, the crowded ones on the last point drawn, instead of trying for ever.
TEST(StatueScatter, KeepsItsSpacingWhereThereIsRoomAndEndsWhereThereIsNone) {
  World world;
  Object& holder = world.Create("Templates");
  holder.SetActive(false);
  Object& statue = holder.Child("Statue");
  statue.Add<Enemy>();
  Object& field = world.Create("Field");
  struct Case {
    float radius;
    bool spaced;
  };
  for (const Case& c : {Case{QuestTargets::ScatterRadius(60), true}, Case{2, false}}) {
    SCOPED_TRACE(c.radius);
    std::vector<Ref<Enemy>> placed;
    for (int i = 0; i < 12; ++i)
      placed.push_back(QuestTargets::ScatterStatue(statue, &field, {3, -2}, c.radius, 5, placed, i, 585, 19, true));
    ASSERT_EQ(placed.size(), 12u);
    float closest = 1e9f;
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_LE(glm::distance(placed[i]->Position(), glm::vec2{3, -2}), c.radius + 1e-3f);
      EXPECT_EQ(placed[i]->stats.hp, 585);
      EXPECT_EQ(placed[i]->enemyTypeState, Enemy::EnemyType::Obstacle);
      for (size_t k = 0; k < i; ++k)
        closest = std::min(closest, glm::distance(placed[i]->Position(), placed[k]->Position()));
    }
    EXPECT_EQ(closest >= 5, c.spaced);
    EXPECT_EQ(placed.back()->Owner().Name(), "Statue12");
  }
  EXPECT_EQ(QuestTargets::ScatterRadius(30), 10);  // 10.5 to even
  EXPECT_EQ(QuestTargets::ScatterRadius(25), 9);
}

// The ninety stage records run every quest in every variant, and each quest comes in its first variant
// before any quest comes harder.
TEST(StageQuests, EveryQuestInEveryVariantEasyOnesFirst) {
  const auto table = content::StageQuests::Load(platform::Files::FindAssets() / "data/stage_quests.json");
  std::set<std::pair<int, int>> seen;
  int firstHarder = 1000, lastFirstVariant = -1;
  for (int stage = 1; stage <= 10; ++stage)
    for (int level = 1; level <= 9; ++level) {
      const auto [quest, variant] = table.QuestOf(stage, level);
      ASSERT_GE(quest, 1) << stage << "-" << level;
      seen.insert({quest, variant});
      const int order = (stage - 1) * 9 + level;
      if (variant == 1) lastFirstVariant = std::max(lastFirstVariant, order);
      if (variant > 1) firstHarder = std::min(firstHarder, order);
    }
  EXPECT_EQ(seen.size(), 44u);
  EXPECT_LT(lastFirstVariant, firstHarder);
  EXPECT_EQ(table.QuestOf(0, 1), (std::pair{0, 0}));
  EXPECT_EQ(table.QuestOf(11, 1), (std::pair{0, 0}));
  StageData record;
  table.Apply(record, 1, 1);
  EXPECT_EQ(record.questNum, 1);
  EXPECT_EQ(record.questValue, 1);
}

}  // namespace
}  // namespace ember
