#include "core/LevelLogo.h"

#include "core/SceneLoadManager.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace ember {

void LevelLogo::OnFirstFrame() {
  platform::Log::Debug("start");
  Invoke("GameStart", 0.5f, [ref = Ref<LevelLogo>(this)] { ref->GameStart(); });
}

void LevelLogo::GameStart() {
  platform::Log::Debug("end");
  // The root's child managers do not exist yet: the logo brings its own loader.
  SceneLoadManager* loader = Owner().Get<SceneLoadManager>();
  if (!loader) loader = &Owner().Add<SceneLoadManager>();
  loader->LoadScene(SceneLoadManager::kTitle);
}

}  // namespace ember
