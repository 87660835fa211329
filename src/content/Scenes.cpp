#include "content/Scenes.h"

#include "content/ShowcaseScene.h"
#include "content/battle/BattleScene.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "engine/scene/World.h"

namespace ember::content {

void RegisterScenes(World& world) {
  world.RegisterScene(0, "00.Showcase", BuildShowcaseScene);
  world.RegisterScene(2, "03.Main", BuildLobbyScene);
  world.RegisterScene(kBattleScene, "04.MainGame", BuildBattleScene);
  world.RegisterScene(kFirstStageMap, "Stage1", BuildStage1Map);
}

void LoadFirstScene(World& world) { LoadBattle(world, 1); }

}  // namespace ember::content
