/*
 * Joins the intro battle, the pause panel and the back key. The first frame hands one callback to
 * the intro system, which shows or hides the controls, and another to the back button, which
 * pauses or continues. Pausing goes through the level's pause manager and then shows the panel;
 * continue and skip undo both.
 */
#include "ui/tutorial/UI_IntroGame.h"

#include "battle/BattleRun.h"
#include "battle/IntroGameSystem.h"
#include "battle/LevelMainGame.h"
#include "battle/PauseManager.h"
#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "engine/scene/World.h"

namespace ember {
namespace {

void Click() {
  if (SoundManager::Exists()) SoundManager::Instance().Instance_ClickSound();
}

}  // namespace

void UI_IntroGame::OnFirstFrame() {
  if (!levelMainGame) levelMainGame = LevelMainGame::Current();
  // Both callbacks are kept by other objects and may run after this screen is gone, so they hold a
  // Ref and test it before use.
  Ref<UI_IntroGame> self(this);
  if (levelMainGame)
    if (IntroGameSystem* intro = levelMainGame->introGameSystem.Get())
      intro->showIntroControls = [self](bool shown) {
        if (!self) return;
        if (shown) {
          self->EnableIntroGameUI();
        } else {
          self->DisbleIntroGameUI();
        }
      };
  if (IgnorePausePanel) IgnorePausePanel->SetActive(false);
  if (button_Pause) button_Pause->SetActive(true);
  // The back key pauses the story and, pressed again, lets it go on.
  if (MainManager::Exists() && BattleRun::Current().gameMode == game_mode::kIntro)
    if (BackButton* back = MainManager::Instance().backButton.Get())
      back->SetActionBackButton_InGame([self] {
        if (!self) return;
        if (self->IsPaused()) {
          self->ClickButton_Continue();
        } else {
          self->ClickButton_Pause();
        }
      });
}

// The panel's own visibility serves as the paused flag, so whatever hides the panel also changes
// what the back key does next.
bool UI_IntroGame::IsPaused() const { return IgnorePausePanel && IgnorePausePanel->ActiveSelf(); }

void UI_IntroGame::EnableIntroGameUI() {
  if (IgnorePausePanel) IgnorePausePanel->SetActive(false);
  if (button_Pause) button_Pause->SetActive(true);
}

void UI_IntroGame::DisbleIntroGameUI() {
  if (IgnorePausePanel) IgnorePausePanel->SetActive(false);
  // In other game modes only the panel is hidden and the pause button stays as it was.
  if (BattleRun::Current().gameMode == game_mode::kIntro && button_Pause) button_Pause->SetActive(false);
}

void UI_IntroGame::ClickButton_Pause() {
  Click();
  if (levelMainGame && levelMainGame->pauseManager) levelMainGame->pauseManager->PauseGame();
  if (IgnorePausePanel) IgnorePausePanel->SetActive(true);
}

void UI_IntroGame::ClickButton_Continue() {
  Click();
  if (levelMainGame && levelMainGame->pauseManager) levelMainGame->pauseManager->UnPauseGame();
  if (IgnorePausePanel) IgnorePausePanel->SetActive(false);
}

void UI_IntroGame::ClickButton_Skip() {
  Click();
  if (levelMainGame && levelMainGame->introGameSystem) levelMainGame->introGameSystem->SkipButton();
  // Skip is pressed on the paused panel, so the pause has to be lifted here too, or the game would
  // stay stopped after the skip.
  if (levelMainGame && levelMainGame->pauseManager) levelMainGame->pauseManager->UnPauseGame();
  if (IgnorePausePanel) IgnorePausePanel->SetActive(false);
}

void UI_IntroGame::ClickButton_Exit() {
  Click();
  GetWorld().RequestQuit();
}

}  // namespace ember
