/*
 * Both loads go to the world by build index and differ only in the load mode.
 */
#include "core/SceneLoadManager.h"

#include "engine/scene/World.h"

namespace ember {

void SceneLoadManager::LoadScene(int indexScene) { GetWorld().LoadScene(indexScene, World::LoadMode::Alone); }

void SceneLoadManager::AddScene(int indexScene) { GetWorld().LoadScene(indexScene, World::LoadMode::Added); }

}  // namespace ember
