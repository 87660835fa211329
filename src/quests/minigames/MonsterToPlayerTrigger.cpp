/*
 * Only the followed character's own collider sets off the release; weapons, parts and other team
 * members pass through without effect.
 */
#include "quests/minigames/MonsterToPlayerTrigger.h"

#include "battle/Character.h"
#include "battle/GameManager.h"
#include "engine/physics/Collider.h"
#include "quests/minigames/MonsterSpawner.h"

namespace ember {

bool MonsterToPlayerTrigger::IsFollowedMember(const Collider& other) {
  const Object& object = other.Owner();
  if (!object.Get<Character>()) return false;
  GameManager* battle = GameManager::instance.Get();
  return battle && battle->currentCenterCharacter.Get() == &object;
}

void MonsterToPlayerTrigger::OnTriggerEnter(Collider& other) {
  if (!IsFollowedMember(other)) return;
  if (MonsterSpawner* herd = monsterSpawner.Get()) herd->MonsterToPlayerFollow();
  // Switches itself off as well, since without a spawner nothing else would.
  Owner().SetActive(false);
}

}  // namespace ember
