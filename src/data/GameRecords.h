#pragma once

#include <string>
#include <vector>

#include "data/SpriteName.h"

namespace ember {

/// The mode of the current run.
enum class GameMode { MissionMode = 0, InfiniteMode = 1, IntroMode = 2, PvpMode = 3, CowMode = 4 };
enum class TotorialState { tutorialMode = 0, NotTutorialMode = 1 };
enum class FormationType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3 };
enum class PlayerPersistentUpgrades { HP = 0, Damage = 1 };

/// An upgrade bought with rune points that lasts between runs.
struct PlayerUpgrades {
  PlayerPersistentUpgrades persistentUpgrades = PlayerPersistentUpgrades::HP;
  int level = 0;
  int max_level = 10;
  int costToUpgrade = 100;
};

/// A passive's number and value from the server, seeding the stat holder's sample passives.
struct ServerRunInfo {
  int num = 0;
  float passiveRunValue = 0;
};

/// Server constants used by the battle: the per-stage multipliers of monsters and bosses, for missions and for
/// infinite mode, and the sample passives.
struct GlobalDefine {
  std::vector<int> stageMon;
  std::vector<int> stageBoss;
  std::vector<int> infiniteStageMon;
  std::vector<int> infiniteStageBoss;
  std::vector<ServerRunInfo> serverRunInfos;
};

/// One row of the hero table.
struct CharacterInfo {
  std::string objName;
  SpriteName chrSprite;
  std::string chrName;
  std::string chrNum;
  std::string stat_Attack;
  std::string stat_Defense;
  std::string stat_Life;
  std::string chrPrice;
  std::string chrPrice_Cash;
  std::string skillNum;
  std::string skillStat;
  std::string limitLevel;
  std::string tier;
  std::string weaponSkillCode;
  std::vector<std::string> levelCodeList;
};

/// One row of the stage ranking.
struct RankInfo {
  std::string rank, userNum, mainCharacter, nickName, level, stageTotal, stageCurr, stageDetail, lifeTime, ladderPoint,
      winNum, loseNum;
};

/// One row of the infinite-mode ranking.
struct RankInfo_Infinity {
  std::string rank, userNum, mainCharacter, nickName, level, lifeTime;
};

/// A quest's reward code and amount.
struct QuestReward {
  std::string rwdKey;
  std::string rwdCount;
};

/// An activated rune: its running number from 1, and its key.
struct RuneInfo {
  std::string pstNum;
  std::string pstKey;
};

/// One page of nine activated runes.
struct RuneInfoList {
  std::vector<RuneInfo> runeInfos;
};

}  // namespace ember
