#pragma once
#include <vector>

#include "quests/legacy/QuestLevel.h"

namespace ember {

/// Destroy the devil statue that rises 5 units above the team: `QuestLevel3` at two units of HP, `QuestLevel10`
/// at three.
template <class T>
class DevilQuestLevel : public Behaviour<T>, public QuestLevel {
public:
  Ref<Enemy> devilStatue;
  glm::vec2 playerPos{0, 0};

  void OnCreate() override {
    if (Object* group = allObjects.Get()) group->SetActive(false);
  }
  void OnFirstFrame() override { ToQuestCentre(*this); }
  void StartQuest() override;
  void StatueOnDestroy() { Clear(); }

protected:
  void OnTargetFell(Enemy& target) override;
};

class QuestLevel3 : public DevilQuestLevel<QuestLevel3> {
public:
  static constexpr int kHpUnits = 2;
};

class QuestLevel10 : public DevilQuestLevel<QuestLevel10> {
public:
  static constexpr int kHpUnits = 3;
};

}  // namespace ember
