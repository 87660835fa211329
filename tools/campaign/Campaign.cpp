#include "Campaign.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <stdexcept>
#include <vector>

#include "platform/Files.h"

namespace ember::campaign {
namespace {

// A new account: the intro and the guide are skipped, as win-stage-1.play does.
constexpr const char* kNewPlayer =
    "account fresh\nuntil IntroPause 60\nwait 3\ntap IntroPause\ntap IntroSkip\nuntil 03.Main 60\n"
    "until GameTables 60\ntap TutoFastSkip\n";
// Starting the game again shows the player as the server now has them, with no pop-up of the last battle.
constexpr const char* kBackInLobby = "restart\nuntil 03.Main 60\nuntil GameTables 90\n";
// A player who has played before comes straight to the lobby.
constexpr const char* kComingBack = "until 03.Main 60\nuntil GameTables 90\n";
// A player who comes back finds the game a minute after they left it.
constexpr int64_t kAwaySeconds = 60;
constexpr double kBattleLimit = 1800;

// Each try at a sub-level is a battle of its own, as a player's next try is, while the whole campaign still
// repeats from its seed. Never 0, which the game takes for "seed from the clock".
uint64_t TrySeed(uint64_t campaign, int stage, int level, int tryNumber) {
  uint64_t mixed = campaign;
  for (const uint64_t part : {uint64_t(stage), uint64_t(level), uint64_t(tryNumber)}) {
    mixed = (mixed ^ part) * 0x9E3779B97F4A7C15ull;
    mixed ^= mixed >> 31;
  }
  return mixed ? mixed : 1;
}

/// The gold spent so far, as the table's last row has it: its sixth to eighth columns.
Spent SpentIn(const std::string& row) {
  std::istringstream words(row);
  std::vector<std::string> columns;
  for (std::string word; words >> word;) columns.push_back(word);
  if (columns.size() < 8 || columns[0].find('-') == std::string::npos) return {};
  return {.heroes = std::stoll(columns[5]), .recruits = std::stoll(columns[6]), .relics = std::stoll(columns[7])};
}

}  // namespace

Campaign::Earlier Campaign::ReadEarlier(const CampaignOptions& options) {
  if (!options.dataDir || !std::filesystem::exists(*options.dataDir / "emberguard.db")) return {};
  try {
    const Purse purse = Purse::Read(*options.dataDir / "emberguard.db");
    return {.played = true, .progress = purse.progress, .lastStamp = purse.lastStamp};
  } catch (const std::runtime_error&) {
    return {};  // a folder whose game never made a player starts anew
  }
}

playtest::RunOptions Campaign::GameOptions(const CampaignOptions& options, const Earlier& earlier) {
  playtest::RunOptions game;
  game.seed = options.seed;
  game.dataDir = options.dataDir;
  // The server's food and progress go by its stamps: a clock that started over would stand before them.
  if (earlier.played) game.startSeconds = earlier.lastStamp + kAwaySeconds;
  return game;
}

Campaign::Campaign(const CampaignOptions& options, std::ostream& out)
    : options_(options),
      out_(out),
      tables_(server::GameTables::Load(platform::Files::FindAssets() / "tables")),
      earlier_(ReadEarlier(options)),
      game_(GameOptions(options, earlier_), log_),
      spender_(game_, tables_, log_) {}

bool Campaign::Steps(const std::string& script) { return game_.Continue(playtest::Script::Parse(script)) == 0; }

Campaign::Battle Campaign::Play(int stage, int level) {
  log_.str("");
  Battle battle;
  const std::string script =
      fmt::format("enter stage {} {}\nautoplay {}\nuntil Complete 15\nwait 3\ntap Complete\nuntil 03.Main 30\n", stage,
                  level, kBattleLimit);
  if (!Steps(script)) return battle;
  static const std::regex outcome(R"(outcome: (\w+) at ([0-9.]+) s, level (\d+))");
  std::smatch match;
  const std::string text = log_.str();
  if (!std::regex_search(text, match, outcome)) return battle;
  battle.ran = true;
  battle.won = match[1] == "win";
  battle.seconds = std::stod(match[2]);
  battle.level = std::stoi(match[3]);
  static const std::regex middleBoss(R"(middle boss down at ([0-9.]+) s)");
  if (std::regex_search(text, match, middleBoss)) battle.middleBossDown = std::stod(match[1]);
  return battle;
}

std::filesystem::path Campaign::TableFile() const {
  return options_.dataDir ? *options_.dataDir / "campaign.txt" : std::filesystem::path();
}

void Campaign::Print(const std::string& line) {
  out_ << line;
  out_.flush();
  if (!options_.dataDir) return;
  std::ofstream kept(TableFile(), std::ios::app);
  kept << line;
}

bool Campaign::Start() {
  if (options_.dataDir) std::filesystem::create_directories(*options_.dataDir);
  if (!earlier_.played) {
    if (game_.Run(playtest::Script::Parse(kNewPlayer)) != 0) return false;
    Print(fmt::format("{:>9} {:>5} {:>9} {:>9} {:>6} {:>9} {:>9} {:>9} {:>9} {:>5} {:>6}\n", "sub-level", "tries",
                      "won in s", "all in s", "level", "heroes", "recruits", "relics", "gold left", "acct", "runes"));
    return true;
  }
  if (game_.Run(playtest::Script::Parse(kComingBack)) != 0) return false;
  // The table so far comes first, so that the output holds the whole campaign.
  std::ifstream kept(TableFile());
  std::string last;
  for (std::string line; std::getline(kept, line);) {
    out_ << line << "\n";
    if (!line.empty()) last = line;
  }
  out_.flush();
  spender_.Restore(SpentIn(last));
  return true;
}

int Campaign::Run() {
  if (!Start()) {
    out_ << "campaign: the player did not reach the lobby\n" << log_.str();
    return 1;
  }
  const int levels = tables_.stage.levels;
  for (int won = int(earlier_.progress); won < options_.lastStage * levels; ++won) {
    const int stage = won / levels + 1, level = won % levels + 1;
    int tries = 0;
    double total = 0;
    Battle battle;
    while (!battle.won) {
      if (tries == options_.maxTries) {
        out_ << fmt::format("{:>9} wall: lost {} times in a row\n", fmt::format("{}-{}", stage, level), tries);
        out_.flush();
        return 1;
      }
      game_.Reseed(TrySeed(options_.seed, stage, level, tries + 1));
      if (!spender_.SpendAll() || !Steps(kBackInLobby)) {
        out_ << "campaign: the lobby failed\n" << log_.str();
        return 1;
      }
      battle = Play(stage, level);
      if (!battle.ran) {
        out_ << fmt::format("campaign: {}-{} did not play to a result\n", stage, level) << log_.str();
        return 1;
      }
      ++tries;
      total += battle.seconds;
      // How it goes, for whoever watches a long campaign; the table itself stays on standard output.
      std::cerr << fmt::format(
          "{}-{} try {}: {} at {:.0f} s, level {}, middle boss {}\n", stage, level, tries, battle.won ? "win" : "loss",
          battle.seconds, battle.level,
          battle.middleBossDown < 0 ? "standing" : fmt::format("down at {:.0f} s", battle.middleBossDown));
    }
    if (!Steps(kBackInLobby)) {
      out_ << "campaign: the lobby failed after a win\n" << log_.str();
      return 1;
    }
    const Purse purse = Purse::Read(game_.DataFolder() / "emberguard.db");
    const Spent& spent = spender_.spent();
    Print(fmt::format("{:>9} {:>5} {:>9.0f} {:>9.0f} {:>6} {:>9} {:>9} {:>9} {:>9} {:>5} {:>6}\n",
                      fmt::format("{}-{}", stage, level), tries, battle.seconds, total, battle.level, spent.heroes,
                      spent.recruits, spent.relics, purse.gold, purse.level, purse.runeFloors));
  }
  return 0;
}

}  // namespace ember::campaign
