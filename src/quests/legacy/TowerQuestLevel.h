#pragma once
#include <vector>

#include "quests/legacy/QuestLevel.h"

namespace ember {

/// Destroy four towers at the corners of a square: `QuestLevel1` at one unit of HP each, `QuestLevel6` at
/// one and a half.
template <class T>
class TowerQuestLevel : public Behaviour<T>, public QuestLevel {
public:
  Ref<Object> towerPrefab;
  std::vector<Ref<Enemy>> towers;
  int towerCount = 0;
  float distance = 8;  // half the side of the square

  void OnCreate() override {
    if (Object* group = allObjects.Get()) group->SetActive(false);
  }
  void OnFirstFrame() override { ToQuestCentre(*this); }
  void StartQuest() override { CreateTower(); }
  void CreateTower();
  void TowerOnDestroy();

protected:
  void OnTargetFell(Enemy& target) override;
};

class QuestLevel1 : public TowerQuestLevel<QuestLevel1> {
public:
  static constexpr float kHpUnits = 1;
};

class QuestLevel6 : public TowerQuestLevel<QuestLevel6> {
public:
  static constexpr float kHpUnits = 1.5f;
};

}  // namespace ember
