/*
 * Works out the stats enemies and bosses spawn with, and finds a stage's record by number.
 * WriteRunNumbers has to come first, since the formulas read the mission, stage and server inputs
 * it stores. Each formula picks its base values by game mode, and outside the intro run they then
 * grow with time. The calls also write to the record: the clock they used and, where growth
 * applies, the attack and health before truncation.
 */
#include "battle/StageData.h"

#include "engine/util/Numbers.h"

namespace ember {
namespace {
// Inputs missing from a short list count as 0, so a span of three values leaves the last two at 0.
int At(std::span<const int> values, size_t i) { return i < values.size() ? values[i] : 0; }
}  // namespace

void StageData::WriteRunNumbers(int mission, int stage, std::span<const int> stageMon, std::span<const int> stageBoss) {
  missionNum = mission;
  stageNum = stage;
  monServerX = At(stageMon, 0), monServerY = At(stageMon, 1), monServerZ = At(stageMon, 2);
  monServerA = At(stageMon, 3), monServerB = At(stageMon, 4);
  bossServerX = At(stageBoss, 0), bossServerY = At(stageBoss, 1), bossServerZ = At(stageBoss, 2);
  bossServerA = At(stageBoss, 3), bossServerB = At(stageBoss, 4);
}

int StageData::WithStageAttackBuff(int attack) const {
  // A multiplier of exactly 1 skips the trip through float; otherwise the fraction is cut, so 1.5
  // times 7 gives 10.
  return specialAttackBuff != 1 ? Truncate(specialAttackBuff * float(attack)) : attack;
}

void StageData::ScaleByTime(NormalMonsStat& stat, float seconds, float attackRate, float hpRate) {
  const float attack = float(stat.strikingPowe);
  const float hp = float(stat.hp);
  // Growth is linear on the starting value, not compounded: attack 100 at rate 0.002 is 110 after
  // 50 seconds.
  buffAttackDmage = attack + attack * seconds * attackRate;
  buffHp = hp + hp * seconds * hpRate;
  stat.strikingPowe = Truncate(buffAttackDmage);
  stat.hp = Truncate(buffHp);
}

NormalMonsStat StageData::ServerNormalMonster_MultiplyStat(float enemyMoveSpeed, const StageMoment& now) {
  stageCurrentTimer = now.time;
  NormalMonsStat stat;
  const int m = missionNum, s = stageNum;
  switch (now.gameMode) {
    case game_mode::kMission:
      stat.strikingPowe = WithStageAttackBuff(m * (monServerX + 5) + s * monServerA);
      stat.defensivePower = m * monServerY;
      // The mission number counts squared here but only once in attack and defence. Mission 3,
      // stage 2 with Z 20 and B 5 gives 9 * 20 + 2 * 5 = 190 before growth.
      stat.hp = m * m * monServerZ + s * monServerB;
      ScaleByTime(stat, now.time, 0.002f, 0.005f);
      break;
    case game_mode::kInfinite:
      // Normal enemies grow by infinite mode's own clock, while the boss formulas stay on the
      // stage clock.
      stageCurrentTimer = now.infiniteTime;
      stat.strikingPowe = monServerX + monServerA + 5;
      stat.defensivePower = monServerY;
      stat.hp = monServerZ + monServerB;
      ScaleByTime(stat, now.infiniteTime, 0.01f, 0.01f);
      break;
    case game_mode::kIntro:
      stat.strikingPowe = monServerX + monServerA + 5;
      stat.defensivePower = monServerY;
      stat.hp = monServerZ + monServerB;
      break;
    // Returns before the speed is set, so every stat, moveSpeed included, is 0.
    default: return stat;  // the opponent and cow modes spawn no scaled enemies
  }
  stat.moveSpeed = enemyMoveSpeed;
  return stat;
}

NormalMonsStat StageData::ServerBoss_MultiplyStat(float enemyMoveSpeed, const StageMoment& now) {
  stageCurrentTimer = now.time;
  NormalMonsStat stat;
  const int m = missionNum, s = stageNum;
  switch (now.gameMode) {
    case game_mode::kMission:
      stat.strikingPowe = WithStageAttackBuff(m * (bossServerX + 5) + s * bossServerA);
      stat.defensivePower = 2 * m * bossServerY;
      // Mission 2, stage 3 with Z 400 gives 2 * 500 + 150 + 1000 = 2150 before growth.
      stat.hp = m * (bossServerZ + 100) + 50 * s + 1000;
      ScaleByTime(stat, now.time, 0.002f, 0.003f);
      break;
    case game_mode::kInfinite:
      stat.strikingPowe = bossServerA + bossServerX + 5;
      stat.defensivePower = 2 * bossServerY;
      // The mission formula at mission 1, stage 1: 100 + 50 + 1000 makes the 1150.
      stat.hp = bossServerZ + 1150;
      ScaleByTime(stat, now.time, 0.002f, 0.003f);
      break;
    case game_mode::kIntro:
      stat.strikingPowe = 1;  // the intro's bosses must not end the story run
      stat.defensivePower = 2 * bossServerY;
      stat.hp = bossServerZ + 1150;
      break;
    default: return stat;
  }
  stat.moveSpeed = enemyMoveSpeed;
  return stat;
}

NormalMonsStat StageData::ServerAddSpawnBoss_MultiplyStat(float enemyMoveSpeed, bool divideDebuff,
                                                          const StageMoment& now) {
  NormalMonsStat stat;
  switch (now.gameMode) {
    case game_mode::kMission: stat = ServerBoss_MultiplyStat(enemyMoveSpeed, now); break;
    case game_mode::kInfinite:
    case game_mode::kIntro:
      stageCurrentTimer = now.time;
      // Unlike in ServerBoss_MultiplyStat, the stage's attack multiplier applies here, and an
      // intro boss gets this attack instead of 1.
      stat.strikingPowe = WithStageAttackBuff(bossServerX + bossServerA + 5);
      stat.defensivePower = 2 * bossServerY;
      stat.hp = bossServerZ + 1150;
      if (now.gameMode == game_mode::kInfinite) ScaleByTime(stat, now.time, 0.002f, 0.003f);
      stat.moveSpeed = enemyMoveSpeed;
      break;
    default: stageCurrentTimer = now.time; return stat;
  }
  if (divideDebuff) {
    // Cut after the growth over time, so buffAttackDmage and buffHp keep the full figures. Health
    // 2150 becomes 709, and speed is not reduced.
    stat.strikingPowe = Truncate(float(stat.strikingPowe) * 0.33f);
    stat.defensivePower = Truncate(float(stat.defensivePower) * 0.33f);
    stat.hp = Truncate(float(stat.hp) * 0.33f);
  }
  return stat;
}

StageData* StageInfo::FindStageData(int stage, int level) const {
  // Both numbers are checked before 1 is subtracted, since a 0 would wrap round to a huge index in
  // size_t.
  if (stage <= 0 || level <= 0 || stage > int(stageDataInfos.size())) return nullptr;
  const auto& levels = stageDataInfos[size_t(stage - 1)].stageDatas;
  return level <= int(levels.size()) ? levels[size_t(level - 1)] : nullptr;
}

}  // namespace ember
