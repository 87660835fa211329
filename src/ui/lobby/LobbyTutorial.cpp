#include "ui/lobby/LobbyTutorial.h"

#include "core/MainManager.h"
#include "core/UIManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "platform/Preferences.h"

namespace ember::lobby_tutorial {

int Progress() {
  const platform::Preferences* store = Services::Get().preferences;
  return store ? store->GetInt(prefs::kTutorialProgress) : 0;
}

void Call() {
  MainManager& mm = MainManager::Instance();
  if (!mm.uiManager) return;
  if (TutorialScreen* tutorial = mm.uiManager->Tutorial()) tutorial->TutorialCall();
}

}  // namespace ember::lobby_tutorial
