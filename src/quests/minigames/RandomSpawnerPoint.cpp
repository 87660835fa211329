/*
 * Draws one index on the first frame and sets every listed spawner's owner active or inactive to
 * match, skipping references that no longer resolve.
 */
#include "quests/minigames/RandomSpawnerPoint.h"

#include "quests/minigames/MonsterSpawner.h"

namespace ember {

void RandomSpawnerPoint::OnFirstFrame() {
  if (bossSpawnPointList.empty()) return;
  currentBossSpawnPointListIndex = GetWorld().GetRandom().Range(0, int(bossSpawnPointList.size()));
  for (size_t i = 0; i < bossSpawnPointList.size(); ++i)
    if (MonsterSpawner* spot = bossSpawnPointList[i].Get())
      spot->Owner().SetActive(int(i) == currentBossSpawnPointListIndex);
}

}  // namespace ember
