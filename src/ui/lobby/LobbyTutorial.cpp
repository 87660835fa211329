/*
 * Reaches the current scene's tutorial through the UI manager, so lobby screens need no link to
 * it.
 */
#include "ui/lobby/LobbyTutorial.h"

#include "core/MainManager.h"
#include "core/UIManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "platform/Preferences.h"

namespace ember::lobby_tutorial {

int Progress() {
  // A missing manager, like a missing tutorial, reads as step 0, so callers can compare steps
  // without checking first.
  if (!MainManager::Exists() || !MainManager::Instance().uiManager) return 0;
  const TutorialScreen* tutorial = MainManager::Instance().uiManager->Tutorial();
  return tutorial ? tutorial->Progress() : 0;
}

void Call() {
  MainManager& mm = MainManager::Instance();
  if (!mm.uiManager) return;
  if (TutorialScreen* tutorial = mm.uiManager->Tutorial()) tutorial->TutorialCall();
}

}  // namespace ember::lobby_tutorial
