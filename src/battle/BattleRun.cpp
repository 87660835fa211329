/*
 * Condenses the lobby's DataContainer into the BattleRun a battle starts from. It begins with the
 * struct's defaults and overwrites them, so whatever the lobby leaves short, such as a team of
 * three, keeps its default entries.
 */
#include "battle/BattleRun.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/DataContainer.h"

namespace ember {
namespace {
/// The server's multipliers over the defaults, entry by entry; a shorter list keeps the rest.
void CopyInto(std::array<int, 5>& into, const std::vector<int>& from) {
  // Entries past the fifth are dropped. A list of 7, 3 over the default 10, 2, 20, 4, 30 gives 7,
  // 3, 20, 4, 30.
  std::copy_n(from.begin(), std::min(from.size(), into.size()), into.begin());
}
}  // namespace

BattleRun BattleRun::FromLobby(const DataContainer& data, float speedUp, bool tutorialCleared, int tutorialStep) {
  BattleRun run;
  run.gameMode = static_cast<int>(data.gameMode);
  run.selectedStage = data.selectedStage;
  run.selectedStageLevel = data.selectedStageLevel;
  // A stage of 0 is raised to 1; the level below is taken as it is.
  run.userStage = std::max(data.userStage, 1);
  run.userStageLevel = data.userStageLevel;
  const std::vector<std::string> team = data.GetAttackTeam();
  std::copy_n(team.begin(), std::min(team.size(), run.attackTeam.size()), run.attackTeam.begin());
  // The enum value is shifted by one to make the name: value 0 gives "Type1", the struct's own
  // default.
  run.formation = fmt::format("Type{}", static_cast<int>(data.formation) + 1);
  const GlobalDefine& server = data.globalDefine;
  const bool infinite = data.gameMode == GameMode::InfiniteMode;
  CopyInto(run.stageMon, infinite ? server.infiniteStageMon : server.stageMon);
  CopyInto(run.stageBoss, infinite ? server.infiniteStageBoss : server.stageBoss);
  CharacterUpgradeHolder perks;
  perks.ReadCharacterInfo(data.characterInfoList);
  perks.ReadAttackTeamCharacter(data.characterInfoList, team,
                                {data.spot_0_CurrentLevel, data.spot_1_CurrentLevel, data.spot_2_CurrentLevel},
                                data.gameMode == GameMode::PvpMode);
  run.teamPerks = perks.currentAttackApplySpotList;
  run.saveSpeedUpValue = speedUp;
  run.tutorialCleared = tutorialCleared;
  run.savedTutorialStep = tutorialStep;
  // Clears the default figures (60, 8, 900 and so on) to zeros.
  run.standaloneStats = {};  // the lobby has filled the stat sheets
  return run;
}

}  // namespace ember
