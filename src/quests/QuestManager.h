#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/QuestWindow.h"
#include "data/LanguageData.h"
#include "enemies/BattleLinks.h"
#include "engine/scene/World.h"
#include "quests/QuestData.h"

namespace ember {

class IngameHud;
class Label;
class QuestBase;

/// The quest phase of a stage: the list of quests by number, the running quest, the quest panel with its
/// title, progress line and timer, the one report of a cleared phase, and the two units of strength that
/// every quest target and hazard takes multiples of. While a quest protects a character or a building,
/// every enemy chases it.
class QuestManager : public Behaviour<QuestManager>, public QuestWindow, public QuestChase {
public:
  static constexpr int kQuests = 12;  // entry 0 is the stage without a quest
  static constexpr int kClearText = 0, kFailureText = 12;
  static constexpr float kQuestSeconds = 120;

  int bossDamage = 0;
  int bossHp = 0;
  Ref<QuestBase> nowQuest;
  std::vector<QuestData> questList;
  LanguageData questLangData;
  bool isNowQuest = false;
  Ref<Object> indicator;        // the arrow template, hidden at the start
  Ref<Object> indicatorCanvas;  // where the arrows are placed
  bool isFairyAlive = false;
  Ref<Object> movingFairy;
  bool isFortNow = false;
  Ref<Object> myFort;
  float questTime = 0;

  // The head-up display's quest panel and message.
  Ref<IngameHud> hud;
  Ref<Object> questInfo;
  Ref<Label> questName, questCount, questTimeText;

  void OnFirstFrame() override;
  void OnFrame() override;

  // The timeline's side.
  int QuestCount() const override { return int(questList.size()); }
  bool HasRunningQuest() const override;
  bool IsRunningQuestWaiting() const override;
  void StartQuest(int questNum, int questValue) override;
  void ClearQuest() override;
  void ResetQuest() override;
  std::string QuestText(int n) const override { return questLangData.GetText(n); }

  /// Hides the clear message again; nothing comes of it besides.
  void SpawnBoss();
  Object* ChaseTarget() const override;
  /// The timer's text: minutes, ":" and two digits of seconds, "0:00" once the time is up.
  static std::string TimerText(float seconds);
  /// The two units of a stage and level with the server's boss multipliers.
  static int BossDamage(int stage, int level, const std::array<int, 5>& stageBoss);
  static int BossHp(int stage, int level, const std::array<int, 5>& stageBoss);

private:
  void ComputeUnits();
  bool unitsReady_ = false;
};

}  // namespace ember
