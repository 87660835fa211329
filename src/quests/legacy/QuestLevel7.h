#pragma once
#include "quests/legacy/QuestLevel.h"

namespace ember {

/// Hunt the goblin that runs about the quest's centre with the loot.
class QuestLevel7 : public Behaviour<QuestLevel7>, public QuestLevel {
public:
  Ref<Object> goblin;  // carries the goblin's Enemy and GoblinMove
  glm::vec2 playerPos{0, 0};

  void OnCreate() override {
    if (Object* group = allObjects.Get()) group->SetActive(false);
    isNowQuest = false;
  }
  void OnFirstFrame() override { ToQuestCentre(*this); }
  void StartQuest() override;
  void GoblinDead() { Clear(); }

protected:
  void OnTargetFell(Enemy& target) override;
};

}  // namespace ember
