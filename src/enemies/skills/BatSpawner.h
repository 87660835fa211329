#pragma once
#include <vector>

#include "enemies/skills/SummonEffects.h"
#include "engine/scene/World.h"

namespace ember {

class Body;
class Enemy;

/// The bat swarm's group: it holds its bats as children, calls them round itself one after another and then
/// flies them straight at the team, never stopping. Killed bats wait in the list for the next call.
class BatSpawner : public Behaviour<BatSpawner> {
public:
  Ref<Object> batTemplate;  // an enemy object with no body, its look as its only child
  std::vector<Ref<Enemy>> batList;
  Ref<Object> player;
  int damage = 0;
  float speed = 10;
  int batCount = 30;
  float spawnDistance = 3;
  float wait = 0.013f;
  /// The line the swarm will fly along, shown from the call until it leaves.
  Ref<Object> flightWarning;
  SummonEffects effects;

  void CreateBats();
  void Shoot();
  Routine ReSummonBats();
  void SummonBat();
  void End();

  void OnFirstFrame() override;

private:
  Enemy* MakeBat(glm::vec2 position);
  void ReadyLook(Enemy& bat);
  void AimWarning(glm::vec2 direction);
};

}  // namespace ember
