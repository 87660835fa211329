#pragma once
#include "quests/legacy/QuestLevel.h"

namespace ember {

/// Keep the fairy alive for 240 s while it wanders round the quest's centre; its fall loses the run.
/// `QuestLevel5` and `QuestLevel8` are the same quest.
template <class T>
class EscortQuestLevel : public Behaviour<T>, public QuestLevel {
public:
  Ref<Object> fairy;  // carries the fairy's Character and FairyMove
  glm::vec2 playerPos{0, 0};
  float time = 0;

  void OnCreate() override {
    if (Object* group = allObjects.Get()) group->SetActive(false);
    isNowQuest = false;
  }
  void OnFirstFrame() override { ToQuestCentre(*this); }
  void OnFrame() override {
    if (TimeUp(time, this->GetWorld().GetTime().delta)) ClearQuest();
  }
  void StartQuest() override;
  void ClearQuest() { Clear(); }

protected:
  void OnTargetFell(Enemy&) override {}
};

class QuestLevel5 : public EscortQuestLevel<QuestLevel5> {};
class QuestLevel8 : public EscortQuestLevel<QuestLevel8> {};

}  // namespace ember
