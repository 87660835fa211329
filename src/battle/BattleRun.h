#pragma once

#include <array>
#include <string>

#include "battle/CharacterUpgradeHolder.h"
#include "battle/StageData.h"

namespace ember {

class DataContainer;

/// What a battle is started with: the mode, the stage and level, the attack team and its formation, the
/// server's stage multipliers and the speed-up. The lobby writes it before it loads the battle scene; a battle
/// scene started on its own plays stage 1-1 with the first heroes.
struct BattleRun {
  /// A hero's base stats for a team position, fed to its stat sheet when the battle starts on its own.
  struct HeroStats {
    float attack = 0, defense = 0, life = 0;
  };

  int gameMode = game_mode::kMission;
  int selectedStage = 1;
  int selectedStageLevel = 1;
  /// How far the player has come: the stage and the level last cleared in it.
  int userStage = 1;
  int userStageLevel = 0;
  /// The heroes' object names ("hero_0") at team positions 0 to 4; empty for an empty spot.
  std::array<std::string, 5> attackTeam{"hero_0", "hero_1", "hero_2", "", ""};
  std::string formation = "Type1";
  std::array<int, 5> stageMon{10, 2, 20, 4, 30};
  std::array<int, 5> stageBoss{0, 5, 0, 0, 0};
  /// The attack team's heroes, in team order without the empty spots: each one's starting weapon and the level
  /// perks its level has unlocked.
  std::vector<CharacterLevelInfo> teamPerks;
  float saveSpeedUpValue = 0;
  bool tutorialCleared = true;
  int savedTutorialStep = 0;
  /// Used only when no lobby filled the stat sheets.
  std::array<HeroStats, 5> standaloneStats{HeroStats{60, 8, 900}, HeroStats{50, 12, 1100}, HeroStats{70, 5, 800},
                                           HeroStats{}, HeroStats{}};

  /// What the lobby hands over: the chosen mode and stage, the attack team and formation, and the server's
  /// stage multipliers where it sent them. `speedUp` is the lobby's ad speed bonus; `tutorialCleared` and
  /// `tutorialStep` are the tutorial's state.
  static BattleRun FromLobby(const DataContainer& data, float speedUp, bool tutorialCleared, int tutorialStep);

  static BattleRun& Current() {
    static BattleRun run;
    return run;
  }
};

}  // namespace ember
