#include "content/Scenes.h"

#include "content/ShowcaseScene.h"
#include "engine/scene/World.h"

namespace ember::content {

void RegisterScenes(World& world) { world.RegisterScene(kFirstScene, "00.Showcase", BuildShowcaseScene); }

}  // namespace ember::content
