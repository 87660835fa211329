#pragma once
#include <span>
#include <string>
#include <vector>

#include "battle/NormalMonsStat.h"
#include "battle/StageEvent.h"
#include "battle/TimerBuff.h"

namespace ember {

struct EnemyData;

/// The run's modes by the number the data container keeps.
namespace game_mode {
constexpr int kMission = 0, kInfinite = 1, kIntro = 2, kPvp = 3, kCow = 4;
}

/// What the stat formulas read of the battle: the mode and the two stage clocks.
struct StageMoment {
  int gameMode = game_mode::kMission;
  float time = 0;          // the stage clock
  float infiniteTime = 0;  // infinite mode's clock
};

/// One stage as the designers describe it: its enemies, bosses, quest and scripted events. At each battle
/// start the run's numbers are written into it (mission and stage, the server's multipliers), and its formulas
/// turn them, the mode and the clock into the stats of a normal enemy or a boss.
struct StageData {
  std::string name;
  const EnemyData* middleBoss = nullptr;
  const EnemyData* finalBoss = nullptr;
  int spawnBossCount = 0;
  NormalMonsStat normalMonsStat;
  int monServerX = 0, monServerY = 0, monServerZ = 0, monServerA = 0, monServerB = 0;
  int bossServerX = 0, bossServerY = 0, bossServerZ = 0, bossServerA = 0, bossServerB = 0;
  TimerBuff timerBuff;
  float buffAttackDmage = 0;  // the last attack worked out, before truncation
  float buffHp = 0;
  float stageCurrentTimer = 0;
  float specialAttackBuff = 1;  // the stage's attack multiplier
  int missionNum = 0;
  int stageNum = 0;
  std::vector<StageEvent> stageEvents;
  int questNum = 0;  // 0 none, 1 to 11 a quest, below 0 a random one
  int questValue = 0;
  std::vector<const EnemyData*> enemyDatasList;
  int playQuestCount = 0, playCurrentQuestNum = 0, playCurrentQuestLevel = 0;
  std::vector<const EnemyData*> enemyDataMiddleBoss;  // infinite mode draws its bosses from these
  std::vector<const EnemyData*> enemyDataFinalBoss;

  /// The run's numbers: the selected stage and level and the server's five monster and five boss inputs.
  void WriteRunNumbers(int mission, int stage, std::span<const int> stageMon, std::span<const int> stageBoss);

  /// A normal enemy now; `enemyMoveSpeed` is its template's speed.
  NormalMonsStat ServerNormalMonster_MultiplyStat(float enemyMoveSpeed, const StageMoment& now);
  NormalMonsStat ServerBoss_MultiplyStat(float enemyMoveSpeed, const StageMoment& now);
  /// A boss added to the stage; with `divideDebuff` it has a third of the strength.
  NormalMonsStat ServerAddSpawnBoss_MultiplyStat(float enemyMoveSpeed, bool divideDebuff, const StageMoment& now);

private:
  int WithStageAttackBuff(int attack) const;
  void ScaleByTime(NormalMonsStat& stat, float seconds, float attackRate, float hpRate);
};

/// The lobby's list of stages, each with one record per level.
struct StageInfo {
  struct StageDataInfo {
    std::string stageNum;
    std::vector<StageData*> stageDatas;
  };
  std::vector<StageDataInfo> stageDataInfos;

  /// The record of a stage and level, both from 1; nullptr when either is 0 or out of the list.
  StageData* FindStageData(int stage, int level) const;
};

}  // namespace ember
