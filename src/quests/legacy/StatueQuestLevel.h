#pragma once
#include <vector>

#include "quests/legacy/QuestLevel.h"

namespace ember {

/// Destroy statues scattered round the quest's centre: `QuestLevel2` at half a unit of HP each and its own
/// spacing, `QuestLevel9` at a whole unit and always 5 apart.
template <class T>
class StatueQuestLevel : public Behaviour<T>, public QuestLevel {
public:
  Ref<Object> statuePrefab;
  int ststueCount = 10;
  float ststueDistance = 5;
  float spawnDistance = 5;
  std::vector<Ref<Enemy>> statues;

  void OnFirstFrame() override;
  void StartQuest() override;
  void CreateStatue(int i);
  void StatueOnDestroy();

protected:
  void OnTargetFell(Enemy& target) override;
};

class QuestLevel2 : public StatueQuestLevel<QuestLevel2> {
public:
  static constexpr float kHpUnits = 0.5f;
  float Spacing() const { return ststueDistance; }
};

class QuestLevel9 : public StatueQuestLevel<QuestLevel9> {
public:
  static constexpr float kHpUnits = 1;
  float Spacing() const { return 5; }
};

}  // namespace ember
