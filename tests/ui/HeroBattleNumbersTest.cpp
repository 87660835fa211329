#include <gtest/gtest.h>

#include <sstream>

#include "playtest/Runner.h"

namespace ember {
namespace {

/// The lines of the battle's numbers that a run printed, one block for each battle it read them in.
std::vector<std::string> Battles(const std::string& out) {
  std::vector<std::string> battles;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("member 1:")) battles.emplace_back();
    if (!battles.empty() && (line.starts_with("member") || line.starts_with("  weapon"))) battles.back() += line + "\n";
  }
  return battles;
}

// The whole road by taps against the real server: a battle's numbers, the same again in a second battle; then
// a rune, a relic and a hero level bought in the lobby, and the battle's numbers carry them, again the same in
// two battles in a row (nothing is counted twice by going back and forth).
TEST(HeroBattleNumbers, ARuneARelicAndAHeroLevelReachTheBattleOnceEach) {
  const char* script = R"(account veteran
enter stage 1 1
wait 1
stats
tap Pause
tap Lobby
until GameTables 60
enter stage 1 1
wait 1
stats
tap Pause
tap Lobby
until GameTables 60
tap RunePanel
until Rune_1 2
tap Rune_1
tap Activate
wait 2
tap Dungeon
tap Button_Relic
until Relic_24 5
tap Draw
tap "Ticket draw"
until "Star Map" 5
tap Ok
tap "Close"
tap Relic_24
until Equip 2
tap Equip
wait 2
tap TroopSetting
tap hero_0
until Upgrade 2
tap Upgrade
wait 2
tap "Close"
tap MainHome
enter stage 1 1
wait 1
stats
tap Pause
tap Lobby
until GameTables 60
enter stage 1 1
wait 1
stats
)";
  std::ostringstream out;
  playtest::Runner runner(playtest::RunOptions{}, out);
  ASSERT_EQ(runner.Run(playtest::Script::Parse(script)), 0) << out.str();
  const std::vector<std::string> battles = Battles(out.str());
  ASSERT_EQ(battles.size(), 4u) << out.str();
  EXPECT_EQ(battles[0], battles[1]);
  EXPECT_EQ(battles[2], battles[3]);
  // The first member: the rune's 3 % of attack, the relic's 5 % off skill cool-downs and the new hero level's
  // 3 % of critical chance, and nothing else.
  EXPECT_NE(battles[0].find("member 1: hp 620, attack 125, defense 33, critical 0.050, skill cool-down 1.000"),
            std::string::npos)
      << battles[0];
  for (const char* number : {"member 1: hp 620, attack 128, defense 33, critical 0.080", "skill cool-down 0.950"})
    EXPECT_NE(battles[2].find(number), std::string::npos) << battles[2];
}

}  // namespace
}  // namespace ember
