#pragma once
#include "quests/legacy/QuestLevel.h"

namespace ember {

/// Survive 240 s in a safe zone of the quest's own size round the quest's centre; the zone then returns to
/// its normal size round the team.
class QuestLevel4 : public Behaviour<QuestLevel4>, public QuestLevel {
public:
  glm::vec2 playerPos{0, 0};
  float time = 0;
  float sizeX = 20, sizeY = 20;

  void OnCreate() override { isNowQuest = false; }
  void OnFirstFrame() override { ToQuestCentre(*this); }
  void OnFrame() override;
  void StartQuest() override;
  void ClearQuest();

protected:
  void OnTargetFell(Enemy&) override {}
};

}  // namespace ember
