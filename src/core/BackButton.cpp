/*
 * Routes a press of the back key to one stored action, chosen by the active scene's name and then
 * by which slots are filled. KeyState detects the press, EscapeClickButton picks Lobby or Battle,
 * and in other scenes the press does nothing.
 */
#include "core/BackButton.h"

#include "core/MainManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace ember {

// Empties the six action slots; the callbacks the screens supply, such as exitQuestion and
// tutorialRunning, stay set.
void BackButton::ResetBackButton() {
  backButtonAction = backButtonAction_InGame = backButtonAction_Chatting = nullptr;
  backButtonAction_Settings = backButtonAction_Settings_popup = backButtonAction_UserInfo = nullptr;
  mainState = MainState::MainHome;
  inGameState = InGameState::InGame;
}

void BackButton::OnFirstFrame() {
  if (exitPanel) exitPanel->SetActive(false);
}

void BackButton::KeyState(bool held) {
  if (!isBack) return;
  if (held && !backButtonPressed) {
    EscapeClickButton();
    backButtonPressed = true;
  } else if (!held) {
    backButtonPressed = false;
  }
}

void BackButton::RunOnce(Action& slot) {
  // Cleared before it runs: an action that sets its own slot again is cleared with it, as it always was.
  Action action = std::move(slot);
  action();
  slot = nullptr;
}

void BackButton::EscapeClickButton() {
  const std::string scene = GetWorld().ActiveSceneName();
  if (scene == "03.Main") return Lobby();
  if (scene == "04.MainGame") return Battle();
}

// The first match ends the search, so with the chat and settings slots both filled a press runs
// the chat action and leaves settings for a later one. The user-info action stays in its slot; the
// next three are used up.
void BackButton::Lobby() {
  if (backButtonAction_UserInfo && userInfoShown && userInfoShown()) return backButtonAction_UserInfo();
  if (backButtonAction_Chatting) return RunOnce(backButtonAction_Chatting);
  if (backButtonAction_Settings_popup) return RunOnce(backButtonAction_Settings_popup);
  if (backButtonAction_Settings) return RunOnce(backButtonAction_Settings);
  if (!backButtonAction) return;
  if (tutorialRunning && tutorialRunning()) {
    if (exitQuestion) exitQuestion();
    return;
  }
  Action action = backButtonAction;  // the slot keeps its action
  action();
}

void BackButton::Battle() {
  if (MainManager::Instance().dataContainer().gameMode == GameMode::IntroMode) {
    if (inGameState == InGameState::Pause) {
      if (introContinue && introPaused && introPaused()) introContinue();
      inGameState = InGameState::InGame;
    } else {
      if (introPause) introPause();
      inGameState = InGameState::Pause;
    }
  } else if (backButtonAction_InGame) {
    if (battleCovered && battleCovered()) return;
    // Calling a copy keeps the function alive if the action replaces its own slot.
    Action action = backButtonAction_InGame;
    action();
  }
  platform::Log::Debug("04.MainGame에서 Escape 누름");
}

}  // namespace ember
