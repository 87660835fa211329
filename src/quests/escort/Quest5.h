#pragma once
#include <vector>

#include "quests/QuestBase.h"

namespace ember {

class Character;
class Enemy;

/// Keep the fairy alive: for 120 s a fairy wanders about the quest's centre and every enemy on the field
/// goes for her; if she falls the run is lost. Variant 2 sets a square of towers round her, 3 a scatter of
/// statues, 4 both.
class Quest5 : public QuestBehaviour<Quest5> {
public:
  Ref<Object> allObjects;
  Ref<Character> fairy;  // carries a FairyMove
  float towerDistance = 12;
  Ref<Object> towerPrefab;
  std::vector<Ref<Enemy>> towers;  // side towers, detached
  int ststueCount = 6;
  float ststueDistance = 5;
  float spawnDistance = 5;
  Ref<Object> statuePrefab;
  std::vector<Ref<Enemy>> statues;  // side statues, under `allObjects`
  glm::vec2 playerPos{0, 0};

  void DisableObj() override;
  void StartQuest() override;
  void ClearQuest() override;
  void OnFrame() override;

  void CreateTower();
  void CreateStatue(int i);
  void CopyStatue();
};

}  // namespace ember
