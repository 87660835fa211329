#pragma once
#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "enemies/BattleLinks.h"
#include "engine/scene/World.h"

namespace ember {

class Enemy;
class QuestManager;

/// One timed quest inside a stage. The manager copies the quest's template, and the copy hides its own
/// objects and templates (`DisableObj`) as it is made; `StartQuest` builds the variant chosen by `questValue`
/// and starts watching the goal, and `ClearQuest` undoes what the quest changed around it (objects, safe
/// zone, spawning, targeting) and reports once through `QuestClear`. Goal targets live two levels below the
/// quest's object (in its `allObjects`), so the enemies' death path tells the quest of their fall.
class QuestBase : public Component, public EnemyDeathListener {
public:
  Ref<QuestManager> questManager;
  bool isNowQuest = false;
  int questValue = 0;  // the variant, 1 to 4; another value runs the designer values alone
  bool isWaiting = false;

  void OnCreate() override;

  virtual void DisableObj() = 0;
  virtual void StartQuest() = 0;
  virtual void ClearQuest() = 0;

  void QuestStart() { isNowQuest = true; }
  /// Ends the quest and reports it; the manager takes a second report as nothing.
  void QuestClear();

  /// A goal target under `allObjects` fell; quests that count targets override it.
  virtual void OnTargetDied(Enemy& target) { (void)target; }
  /// Takes a fallen target out of a quest's list of the targets still standing.
  static void Drop(std::vector<Ref<Enemy>>& targets, const Enemy& fallen);
  void OnEnemyDied(Enemy& enemy, bool byDamageZone) override;

  /// The quest's centre: where the team stood when the stage began.
  glm::vec2 QuestPosition() const;
  /// The member the camera follows, or nullptr.
  static Object* CentreCharacter();
  /// Stops or resumes the normal waves; quest minions come all the same.
  static void StopNormalSpawning(bool stopped);
  /// Writes the progress line of the quest panel.
  void ShowProgress(const std::string& text) const;
  /// The progress line of a quest that guards its first target: that target's HP, floored at 0, or "♥(0)" once
  /// none is left.
  void ShowFirstTargetHp(const std::vector<Ref<Enemy>>& targets) const;
  /// The progress line of a quest that breaks its targets: how many of `total` have fallen, `left` standing.
  void ShowFallen(int left, int total) const { ShowProgress(fmt::format("({}/{})", total - left, total)); }

protected:
  /// Clears the quest 120 s after its start; a waiting quest's only clear. `whileRunning` skips it once
  /// the quest has cleared by its goal.
  Routine Wait(bool whileRunning = false);
  /// Minion waves while the quest runs: from 5 s on, a new wave every 10 s, each of as many batches as the
  /// timeline's spawn pair says, 10 minions 20 above and 10 below the member followed per batch.
  Routine MonsterSpawn(float spread);
  Routine SpawnProcess(float spread);
};

/// Supplies the copy that the engine makes of a concrete quest.
template <class T>
class QuestBehaviour : public QuestBase {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

/// The stage without a quest.
class Quest0 : public QuestBehaviour<Quest0> {
public:
  void DisableObj() override {}
  void StartQuest() override {}
  void ClearQuest() override {}
};

}  // namespace ember
