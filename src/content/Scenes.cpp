/*
 * Ties each scene's build index and name to the function that builds it, then starts the game by
 * loading index 0. Scenes are loaded by index, so RegisterScenes has to run before LoadFirstScene.
 */
#include "content/Scenes.h"

#include "content/battle/BattleScene.h"
#include "content/intro/IntroScenes.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "content/screens/startup/StartupScreens.h"
#include "content/stages/StageMaps.h"
#include "core/MainManager.h"
#include "engine/scene/World.h"

namespace ember::content {
namespace {

constexpr int kLogoScene = 0, kTitleScene = 1, kLobbyScene = 2;

}  // namespace

void RegisterScenes(World& world) {
  world.RegisterScene(kLogoScene, "01.Logo", BuildLogoScene);
  world.RegisterScene(kTitleScene, "02.Title", BuildTitleScene);
  world.RegisterScene(kLobbyScene, "03.Main", BuildLobbyScene);
  world.RegisterScene(kBattleScene, "04.MainGame", BuildBattleScene);
  world.RegisterScene(kIntroCutscenes, "IntroStory", BuildIntroCutscenes);
  world.RegisterScene(kIntroMap, "IntroMap", BuildIntroMap);
  // Turned on here after both intro scenes are registered, so that whoever reads the flag can
  // already load their indexes.
  MainManager::introAvailable = true;
  world.RegisterScene(kFirstStageMap, "Stage1", BuildStage1Map);
  RegisterStageMaps(world);
}

void LoadFirstScene(World& world) { world.LoadScene(kLogoScene); }

}  // namespace ember::content
