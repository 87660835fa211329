/*
 * Rolls the spawn entries of a ground tile and places copies of the winners through the shared
 * SpawnManager instance; without a manager nothing is placed.
 */
#include "battle/TerrainTile.h"

#include "battle/FirstFrameOrder.h"
#include "battle/GameManager.h"
#include "battle/GetItem.h"

namespace ember {

Ref<SpawnManager> SpawnManager::instance;

void SpawnObject::Spawn() {
  // With probability 0.3 a roll of 0.29 spawns and one of 0.3 does not.
  if (GetWorld().GetRandom().Value() >= probability || !toSpawn) return;
  if (SpawnManager* manager = SpawnManager::instance.Get()) manager->SpawnObject(Position(), *toSpawn);
}

int TerrainTile::Priority() const { return first_frame::kMovers; }

void TerrainTile::OnCreate() {
  // Entries assigned beforehand are kept; the children are searched only when there are none.
  if (spawnObjects.empty()) {
    for (SpawnObject* entry : Owner().GetAllInChildren<SpawnObject>(true)) spawnObjects.push_back(entry);
  }
}

void TerrainTile::OnFirstFrame() { SetPosition({-100, -100}); }

void TerrainTile::Spawn() {
  for (const Ref<SpawnObject>& entry : spawnObjects)
    if (entry) entry->Spawn();
}

Object& SpawnManager::SpawnObject(glm::vec2 worldPosition, const Object& toSpawn) {
  Object& copy = GetWorld().Instantiate(toSpawn, worldPosition, &Owner());
  copy.SetActive(true);
  // Pick-ups other than magnets are also registered with the battle; props have no GetItem and
  // skip this.
  if (GetItem* item = copy.GetInChildren<GetItem>(true))
    if (item->ItemNameState != GetItem::ItemState::Magnet)
      if (GameManager* battle = GameManager::instance.Get()) battle->AddGetItem(*item);
  return copy;
}

}  // namespace ember
