/*
 * Runs whole playtest scripts through the Runner and checks the exit code and the printed text.
 * Play is the common path: it sets the options, parses the script, runs it and returns both
 * results. Tests of failure messages mostly use a server that does not answer, which keeps the
 * game short of the lobby; the others log in on the game's own server. Where the output is
 * compared as a whole, an extra line fails the test too.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <tuple>

#include "playtest/Runner.h"

namespace ember::playtest {
namespace {

/// A new player's way past the intro story and the guide, to the free lobby.
constexpr const char* kSkipToLobby =
    "until IntroPause 60\nwait 3\ntap IntroPause\ntap IntroSkip\nuntil 03.Main 60\nuntil GameTables 60\n"
    "tap TutoFastSkip\n";

/// Against the game's own server, or, with `deadServer`, one that never answers; in a fresh data folder unless
/// one is given.
std::pair<int, std::string> Play(const std::string& text, bool deadServer = false, uint64_t seed = 5,
                                 const char* language = "en",
                                 const std::optional<std::filesystem::path>& dataDir = std::nullopt) {
  std::ostringstream out;
  RunOptions options;
  options.seed = seed;
  options.language = language;
  options.dataDir = dataDir;
  // A loopback port where normally nothing listens, so requests fail without leaving the machine.
  if (deadServer) options.server = "http://127.0.0.1:9/api/";
  Runner runner(options, out);
  const int code = runner.Run(Script::Parse(text));
  return {code, out.str()};
}

TEST(PlaytestRunner, TheSameSeedAndScriptGiveTheSameOutput) {
  const char* script =
      "until IntroPause 60\nwait 3\ntap IntroPause\ntap IntroSkip\nuntil 03.Main 60\nuntil GameTables 60\n"
      "tap TutoFastSkip\nenter stage 1 1\nstick 1 0\nwait 1\nmonkey 15\nlook\n";
  // The first code is checked on its own, as two runs that failed alike would also be equal. Each
  // run gets its own new folder, so nothing saved by the first can shape the second.
  const auto first = Play(script);
  EXPECT_EQ(first.first, 0) << first.second;
  EXPECT_EQ(Play(script), first);
}

TEST(PlaytestRunner, StopsAtTheFirstLineThatFailsAndNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0.1\ntap Button_Missing\nwait 1\n", "line 2: tap Button_Missing: no visible control Button_Missing\n"},
      {"expect \"Loading... 100%\"\n", "line 1: expect \"Loading... 100%\": Loading... 100% is not shown\n"},
      {"until Nowhere 0.5\n", "line 1: until Nowhere 0.5: Nowhere did not show within 0.5 s\n"},
      {"wait 0.1\nabsent Nowhere\nabsent 01.Logo\n", "line 3: absent 01.Logo: 01.Logo is shown\n"},
      {"disabled Nowhere\n", "line 1: disabled Nowhere: no visible control Nowhere\n"},
      {"account rich\n", "line 1: account rich: 'rich' is not an account (fresh, veteran or maxed)\n"},
      {"account maxed\n", "line 1: account maxed: a maxed account is made on the game's own server only\n"},
      {"enter stage 1 1\n", "line 1: enter stage 1 1: a battle is entered from the lobby\n"},
      {"autoplay 5\n", "line 1: autoplay 5: autoplay plays a battle: enter one first\n"},
  };
  for (auto [script, message] : cases) {
    const auto [code, out] = Play(script, true);
    EXPECT_EQ(code, 1) << script;
    EXPECT_EQ(out, message);
  }
}

TEST(PlaytestRunner, TheFatalPopupFailsARunUnlessTheScriptWaitsForIt) {
  const auto unexpected = Play("wait 40\n", true);
  EXPECT_EQ(unexpected.first, 1);
  EXPECT_EQ(unexpected.second,
            "line 1: wait 40: the fatal error pop-up showed: \"The server cannot be reached. Please restart the "
            "game. (-123456)\"\n");
  // Naming the pop-up in until makes it expected, and the closing wait shows that lines after it
  // pass as well.
  const auto expected = Play("until PopupServerError 40\nexpect \"Quit\"\nwait 1\n", true);
  EXPECT_EQ(expected.first, 0) << expected.second;
}

TEST(PlaytestRunner, WaitsForEveryTableAndSaysWhichAreMissing) {
  // Two seconds run out before the fatal pop-up appears, so the time-out is what gets reported,
  // with the list of what has not arrived.
  const auto missing = Play("until GameTables 2\n", true);
  EXPECT_EQ(missing.first, 1);
  EXPECT_EQ(missing.second,
            "line 1: until GameTables 2: GameTables did not show within 2 s (missing: the login chain, heroes, shop, "
            "charms and relics, the lobby's relics, quests and runes)\n");
}

TEST(PlaytestRunner, TheTitleSpeaksThePlayersLanguage) {
  const auto korean = Play("until \"불러오는 중... 100%\" 60\n", false, 5, "ko");
  EXPECT_EQ(korean.first, 0) << korean.second;
}

// A measurement may still put a player into a sub-level they have not reached, on purpose.
TEST(PlaytestRunner, AMaxedAccountFindsTheLastStageOpen) {
  // Account line, word after the level, expected output; an empty output means the run must
  // succeed.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"account veteran\n", "", "line 4: enter stage 10 9: stage 10-9 is not open to this player yet\n"},
      {"account veteran\n", " unopened", ""},
      {"account veteran\n", " anyway",
       "line 4: enter stage 10 9 anyway: enter stage takes 'unopened' after the level\n"},
      {"account maxed\n", "", ""},
  };
  for (auto [account, how, message] : cases) {
    const std::string script = std::string(account) + "until 03.Main 60\nuntil GameTables 60\nenter stage 10 9" + how +
                               "\nexpect 04.MainGame\n";
    const auto [code, out] = Play(script.c_str());
    EXPECT_EQ(code, *message ? 1 : 0) << account << how << out;
    EXPECT_EQ(out, message) << account << how;
  }
}

TEST(PlaytestRunner, ASecondRunOnTheSameFolderAndSeedPlaysOn) {
  // The second script of the first pair skips neither intro nor guide: it counts on the folder
  // having kept the player's progress. The second pair asks for a maxed account where the first
  // run already made one.
  const std::pair<const char*, const char*> cases[] = {
      {kSkipToLobby, "until 03.Main 60\nuntil GameTables 60\nenter stage 1 1\nwait 1\n"},
      {"account maxed\nuntil 03.Main 60\nuntil GameTables 60\n",
       "account maxed\nuntil 03.Main 60\nuntil GameTables 60\n"},
  };
  for (auto [first, again] : cases) {
    std::string pattern = (std::filesystem::temp_directory_path() / "emberguard-again-XXXXXX").string();
    // mkdtemp writes the final name into pattern, so the folder is read from it afterwards.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path folder = pattern;
    const auto one = Play(first, false, 5, "en", folder);
    EXPECT_EQ(one.first, 0) << one.second;
    const auto two = Play(again, false, 5, "en", folder);
    EXPECT_EQ(two.first, 0) << again << two.second;
    std::filesystem::remove_all(folder);
  }
}

/// The lines of a run's output that start with `prefix`.
std::vector<std::string> LinesStarting(const std::string& out, std::string_view prefix) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

TEST(PlaytestRunner, TwentyBattlesInARowLeaveNoMoreAliveThanOne) {
  // Each battle is fought by the bot for a while, cards taken, and left by the pause screen or the result.
  std::string script = kSkipToLobby;
  const char* modes[] = {"stage 1 1", "infinite", "cow", "opponent"};
  for (int battle = 1; battle <= 20; ++battle) {
    // The modes take turns: battle 1 gives index 0, stage 1 1, and battle 20 gives 19 % 4 = 3,
    // opponent, so each mode is played five times.
    script += fmt::format("enter {}\nautoplay 20\nhome\nwait 2\n", modes[(battle - 1) % 4]);
    // The first count comes after a battle, not before, so what one battle leaves loaded for good
    // is in both.
    if (battle == 1 || battle == 20) script += "census\n";
  }
  const auto [code, out] = Play(script);
  ASSERT_EQ(code, 0) << out;
  const std::vector<std::string> live = LinesStarting(out, "live:");
  // Must hold before the two entries are read by index.
  ASSERT_EQ(live.size(), 2u) << out;
  EXPECT_EQ(live[1], live[0]);
}

}  // namespace
}  // namespace ember::playtest
