#include <algorithm>

#include "server/Handlers.h"
#include "server/Player.h"
#include "server/ResultCode.h"
#include "server/Roster.h"

namespace ember::server {
namespace {

constexpr std::int64_t kMaxInt = 2'147'483'647;

// A won sub-level: the next one advances progress and pays the first-clear rewards, an earlier one pays the
// replay rewards, a later one (still locked) pays nothing.
void BookWin(Call& call, Player& player, std::int64_t stage, std::int64_t level) {
  const auto& rules = call.tables.stage;
  if (stage < 1 || stage > rules.stages || level < 1 || level > rules.levels) return;
  auto& p = player.record();
  const std::int64_t cleared = (stage - 1) * rules.levels + level;
  if (cleared == p.progress + 1) {
    p.stage = stage;
    p.stageLevel = level;
    p.progress = cleared;
    p.progressTime = call.now;
    player.AddExperience(rules.firstClearExp + rules.firstClearExpPerStage * (stage - 1));
    p.runePoints = AddCapped(p.runePoints, rules.firstClearRunePoints);
    if (const auto bonus = rules.bonusHeroBase.find(static_cast<int>(level)); bonus != rules.bonusHeroBase.end()) {
      const int hero = bonus->second + static_cast<int>(stage);
      if (call.tables.FindHero(hero)) Roster(call.sql, p.id).Grant(hero);
    }
  } else if (cleared <= p.progress) {
    player.AddExperience(rules.replayExp);
    p.runePoints = AddCapped(p.runePoints, rules.replayRunePoints);
  }
}

// Nothing marks a run's start, so the run's food is taken with its result.
void SetGameResult(Call& call, Reply&) {
  const auto code = call.Int("gameCode", 0, 99);
  Player player(call.sql, call.tables, call.userId, call.now);
  auto& p = player.record();
  const auto& rules = call.tables.stage;
  switch (code) {
    case 12: {
      const auto stage = call.Int("stage", 0, kMaxInt);
      const auto level = call.Int("stageLevel", 0, kMaxInt);
      const auto outcome = call.Int("winlose", 0, 2);
      const auto gold = std::min<std::int64_t>(call.Int("gameResource", 0, kMaxInt), rules.maxRunGold);
      player.TakeFood();
      player.AddGold(gold);
      if (outcome == 1) BookWin(call, player, stage, level);
      break;
    }
    case 22: {
      const auto seconds = std::min<std::int64_t>(call.Int("gameTime", 0, kMaxInt), rules.maxRunSeconds);
      const auto gold = std::min<std::int64_t>(call.Int("gameResource", 0, kMaxInt), rules.maxRunGold);
      player.TakeFood();
      player.AddGold(gold);
      if (seconds > p.infiniteBest) {
        p.infiniteBest = seconds;
        p.infiniteTime = call.now;
      }
      break;
    }
    case 31:
      // The intro run is over; it costs nothing, may be reported twice, and never undoes a finished tutorial.
      if (p.mainEvent == "0") p.mainEvent = "1";
      break;
    default: throw ApiError(Result::UnknownAction, "unknown game code");
  }
  player.Save();
}

}  // namespace

void AddBattleHandlers(ApiRouter& router) { router.Add("SetGameResult", SetGameResult); }

}  // namespace ember::server
