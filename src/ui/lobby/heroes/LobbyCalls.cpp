/*
 * Small forwarding calls from the heroes' screens to the tutorial, the API client and the lobby
 * controller. Apart from Request and Send, they do nothing when the main manager or the screen
 * they need is absent.
 */
#include "ui/lobby/heroes/LobbyCalls.h"

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "net/CallApiManager.h"
#include "platform/Preferences.h"

namespace ember::lobby {

void TutorialCall() {
  if (!MainManager::Exists()) return;
  if (UIManager* screens = MainManager::Instance().uiManager.Get()) {
    if (TutorialScreen* tutorial = screens->Tutorial()) tutorial->TutorialCall();
  }
}

void TutorialCallAt(int step) {
  if (!MainManager::Exists()) return;
  if (UIManager* screens = MainManager::Instance().uiManager.Get()) {
    // The step is compared first, so a call made at another point of the tutorial does not advance
    // it.
    if (TutorialScreen* tutorial = screens->Tutorial(); tutorial && tutorial->Progress() == step) TutorialCall();
  }
}

api::ApiCallData& Request() { return MainManager::Instance().callApiManager->apiCallData; }

void Send(Component& from) {
  CallApiManager* api = MainManager::Instance().callApiManager.Get();
  // The call is started on the component that asks, using whatever Request was last filled with.
  if (api) from.Start(api->CallAPI());
}

namespace {
LobbyHooks* Lobby() {
  if (!MainManager::Exists()) return nullptr;
  UIManager* screens = MainManager::Instance().uiManager.Get();
  return screens ? screens->Lobby() : nullptr;
}
}  // namespace

void ShowMessage(int number) {
  if (LobbyHooks* hooks = Lobby()) hooks->ShowPopupMessage(number);
}

void NoTouch(bool blocked) {
  LobbyHooks* hooks = Lobby();
  if (!hooks) return;
  if (blocked) {
    // Blocking is reached through LevelMain, so any other lobby controller ignores it; unblocking
    // goes through the common interface.
    if (auto* level = dynamic_cast<LevelMain*>(hooks)) level->NoTouch();
  } else {
    hooks->YesTouch();
  }
}

void ResetGold() {
  if (LobbyHooks* hooks = Lobby()) hooks->ResetGold();
}

}  // namespace ember::lobby
