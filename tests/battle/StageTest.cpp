/*
 * Tests how a stage turns its monster numbers into stats, how stages are looked up, and how the
 * stage clock and the status bar behave. The formula tests fill a StageData through Stage, pass
 * mode and clocks as arguments and compare whole results with ExpectStat, so they need no world.
 * The clock tests tick a small world, with Display standing in for both the screen and the win
 * trigger.
 */
#include <gtest/gtest.h>

#include "battle/StageData.h"
#include "battle/StageTime.h"
#include "engine/util/Errors.h"

namespace ember {
namespace {

struct Expect {
  int attack, defense, hp;
};

// Tests pass an empty list for the side they don't use: no boss numbers for normal enemies and no
// monster numbers for bosses.
StageData Stage(int mission, int stage, std::vector<int> mon, std::vector<int> boss, float k = 1) {
  StageData data;
  data.WriteRunNumbers(mission, stage, mon, boss);
  data.specialAttackBuff = k;
  return data;
}

void ExpectStat(const NormalMonsStat& stat, Expect expected) {
  EXPECT_EQ(stat.strikingPowe, expected.attack);
  EXPECT_EQ(stat.defensivePower, expected.defense);
  EXPECT_EQ(stat.hp, expected.hp);
}

TEST(StageFormulas, NormalEnemiesByModeStageAndClock) {
  // Monster inputs X, Y, Z, A, B.
  const std::vector<int> mon = {10, 2, 20, 4, 30};
  struct Case {
    int mode;
    float time, infiniteTime, k;
    Expect expected;
  };
  // Results are cut, not rounded: with k = 1.5 the attack 53 becomes 79.5 and counts as 79, while
  // defense and HP ignore k. The infinite case gives the ordinary clock 999 so that reading the
  // wrong one would show. Its HP of 75 is 1.5 times the 50 of the intro case, which has no time
  // factor.
  const Case cases[] = {
      {game_mode::kMission, 0, 0, 1, {53, 6, 240}},  // stage 3, level 2
      {game_mode::kMission, 100, 0, 1, {63, 6, 360}},  {game_mode::kMission, 0, 0, 1.5f, {79, 6, 240}},
      {game_mode::kInfinite, 999, 50, 1, {28, 2, 75}},  // infinite scales with its own clock
      {game_mode::kIntro, 500, 0, 1, {19, 2, 50}},      // no time factor
      {game_mode::kPvp, 100, 0, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 1000 + c.time);
    StageData data = Stage(3, 2, mon, {}, c.k);
    const NormalMonsStat stat = data.ServerNormalMonster_MultiplyStat(2.5f, {c.mode, c.time, c.infiniteTime});
    ExpectStat(stat, c.expected);
    // The speed passed in comes back unscaled, except in the opponent mode, where the whole stat
    // stays zero.
    EXPECT_FLOAT_EQ(stat.moveSpeed, c.mode == game_mode::kPvp ? 0 : 2.5f);
  }
}

TEST(StageFormulas, BossesAndAddedBosses) {
  StageData first = Stage(1, 1, {}, {0, 5, 0, 0, 0});
  ExpectStat(first.ServerBoss_MultiplyStat(1, {game_mode::kMission, 0, 0}), {5, 10, 1150});
  // After 100 seconds attack goes from 5 to 6 and HP from 1150 to 1495, which is 1.3 times as
  // much. Defense doesn't grow with time.
  ExpectStat(first.ServerBoss_MultiplyStat(1, {game_mode::kMission, 100, 0}), {6, 10, 1495});
  ExpectStat(first.ServerBoss_MultiplyStat(1, {game_mode::kIntro, 100, 0}), {1, 10, 1150});
  // With the flag set, an added boss has about a third of the boss's stats, cut to whole numbers:
  // 5, 10 and 1150 become 1, 3 and 379.
  ExpectStat(first.ServerAddSpawnBoss_MultiplyStat(1, true, {game_mode::kMission, 0, 0}), {1, 3, 379});

  StageData infinite = Stage(1, 1, {}, {10, 5, 50, 20, 0}, 2);
  ExpectStat(infinite.ServerBoss_MultiplyStat(1, {game_mode::kInfinite, 0, 0}), {35, 10, 1200});  // no k
  // Here k does count: 70 is twice the boss's attack of 35. With the flag off, defense and HP stay
  // whole.
  ExpectStat(infinite.ServerAddSpawnBoss_MultiplyStat(1, false, {game_mode::kInfinite, 0, 0}), {70, 10, 1200});
}

TEST(StageFormulas, StagesAreFoundByStageAndLevelFromOne) {
  StageData a, b;
  StageInfo info;
  // The stage is found by its text key and the level by its place in the list, counted from 1.
  info.stageDataInfos = {{"1", {&a, &b}}};
  EXPECT_EQ(info.FindStageData(1, 1), &a);
  EXPECT_EQ(info.FindStageData(1, 2), &b);
  // Covers a zero in either place, a stage that isn't listed and a level past the end of the list.
  // Each must give null and not read outside the list.
  for (auto [stage, level] : {std::pair{0, 3}, {3, 0}, {2, 1}, {1, 3}})
    EXPECT_EQ(info.FindStageData(stage, level), nullptr);
}

class Display : public Behaviour<Display>, public StageTimeDisplay, public StageWinTrigger {
public:
  // Starts below any real time, so a value of zero or more proves that the clock called the
  // method.
  float shownTime = -1, shownSlider = -1;
  bool cleared = false;
  int wins = 0;
  void UpdateTime(float seconds) override { shownTime = seconds; }
  void UpdateSliderTime(float seconds) override { shownSlider = seconds; }
  bool IsStageCleared() const override { return cleared; }
  void StartWin() override {
    // Taking the cleared state back makes each clearing count as one win. Left true, it would
    // start another win on the next tick.
    cleared = false;
    ++wins;
  }
};

TEST(StageClock, CountsByModeAndWinsOnlyAClearedMission) {
  struct Case {
    int mode;
    bool counts, showsSlider, wins;
  };
  for (Case c : {Case{game_mode::kMission, true, true, true}, Case{game_mode::kInfinite, true, true, false},
                 Case{game_mode::kIntro, true, false, false}, Case{game_mode::kCow, false, false, false}}) {
    SCOPED_TRACE(c.mode);
    World world;
    Object& map = world.Create("StageEventManager");
    Display& display = map.Add<Display>();
    StageTime& clock = map.Add<StageTime>();
    StageProgress& progress = map.Add<StageProgress>();
    clock.gameMode = c.mode;
    clock.uI_Ingame = display;
    clock.levelMainGame = display;
    // Sixty ticks make one second of game time, which the checks below expect.
    for (int i = 0; i < 60; ++i) world.Tick();
    EXPECT_NEAR(clock.time, c.counts ? 1 : 0, 1e-4);
    EXPECT_NEAR(clock.infiniteTime, c.mode == game_mode::kInfinite ? 1 : 0, 1e-4);
    EXPECT_EQ(display.shownSlider >= 0, c.showsSlider);
    // Progress starts at 1 and gains 1 for every 150 seconds, so after this second it is about
    // 1.0067. In a mode that doesn't count it stays at 1.
    EXPECT_NEAR(progress.Progress(), 1 + clock.time / 150, 1e-6);
    display.cleared = true;
    world.Tick();
    EXPECT_EQ(display.wins, c.wins ? 1 : 0);
    clock.isStopTime = true;
    const float stopped = clock.time;
    world.Tick();
    EXPECT_EQ(clock.time, stopped);
  }
  EXPECT_EQ(Errors::Count(), 0);
}

TEST(StageClock, StatusBarShowsTheShareLeftAndIgnoresAZeroMaximum) {
  World world;
  Object& bar = world.Create("Bar");
  StatusBar& status = world.Create("HpBar").Add<StatusBar>();
  status.bar = bar;
  // The share is held between 0 and 1: 150 of 100 fills the bar, and -20 of 100 below empties it
  // without turning the scale negative.
  status.SetState(150, 100);
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 1);
  // A maximum of zero would mean a division by zero. The call leaves the bar at its last width
  // instead.
  status.SetState(50, 0);
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 1);
  status.SetState(-20, 100);
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 0);
  status.SetState(30, 120);
  EXPECT_FLOAT_EQ(bar.LocalScale().x, 0.25f);
}

}  // namespace
}  // namespace ember
