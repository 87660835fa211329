/*
 * Opens and closes the pause panels and passes the buttons' choices to the host. Nothing here
 * stops the battle; the continue and lobby buttons resume it. The back key moves with the screens:
 * continue hands it to the head-up display's pause button, while the settings take it on opening
 * and give it back on closing.
 */
#include "ui/ingame/UI_Pause.h"

#include "battle/StageData.h"
#include "ui/ingame/IngameHost.h"
#include "ui/ingame/UI_Ingame.h"
#include "ui/ingame/UI_SettingMainGame.h"

namespace ember {
namespace {
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void UI_Pause::Init_UI_Pause() {
  // Enable_Pause switches just the contents that match the current game mode, so both are hidden
  // by hand after it.
  Enable_Pause(false);
  Show(contents, false);
  Show(contents_Intro, false);
  weapons.HideIcons();
  items.HideIcons();
}

void UI_Pause::OnFirstFrame() {
  weapons.HideLevels();
  items.HideLevels();
  Show(debuggingButton_1x, false);
  Show(debuggingButton_2x, false);
  Show(debuggingButton_3x, false);
}

void UI_Pause::Enable_Pause(bool isOn) {
  Show(all_Pauset, isOn);
  Show(IgnorePanel, isOn);
  Show(text_Pause, isOn);
  const bool intro = host && host->GameMode() == game_mode::kIntro;
  Show(intro ? contents_Intro : contents, isOn);
}

bool UI_Pause::IsOpen() const { return all_Pauset && all_Pauset->ActiveSelf(); }

void UI_Pause::ClickButton_Continue() {
  if (host) {
    host->PlaySound(IngameHost::Sound::Click);
    host->ResumeBattle();
  }
  // The screen closes even without a host; the steps after this need one.
  Enable_Pause(false);
  if (!host) return;
  if (!host->TutorialFinished()) host->SetTutorialPanelVisible(true);
  if (uI_Ingame) host->SetBackAction([hud = uI_Ingame] { hud->ClickButton_Pause(); });
}

void UI_Pause::ClickButton_Setting() {
  if (host) host->PlaySound(IngameHost::Sound::Click);
  if (uI_SettingMainGame) uI_SettingMainGame->Start_UI_SettingMainGame();
}

void UI_Pause::ClickButton_Lobby() {
  if (!host) return;
  host->PlaySound(IngameHost::Sound::Click);
  host->ResumeBattle();
  // Written after the resume, so scale 1 stands when the lobby is asked for, whatever speed the
  // battle ran at.
  GetWorld().GetTime().scale = 1;
  host->ReturnToLobby();
}

void UI_Pause::ClickButton_Exit() {
  if (!host) return;
  host->PlaySound(IngameHost::Sound::Click);
  host->QuitApp();
}

void UI_Pause::DebugSpeed(float speed) {
  if (host) {
    host->PlaySound(IngameHost::Sound::Click);
    host->SetTestSpeed(speed);
  }
  Enable_Pause(false);
}

}  // namespace ember
