/*
 * Loads the two sound switches from the stored preferences, applies them through the host and
 * stores them again at each press. The two fields hold the current state: a press flips the field,
 * writes it, then lets the matching Set_ method pass it to the host and redraw the button. Closing
 * returns the back key to the pause screen's continue.
 */
#include "ui/ingame/UI_SettingMainGame.h"

#include "engine/Services.h"
#include "platform/Preferences.h"
#include "ui/ingame/IngameHost.h"
#include "ui/ingame/UI_Pause.h"

namespace ember {
namespace {
platform::Preferences* Store() { return Services::Get().preferences; }

bool ReadSwitch(std::string_view key) {
  platform::Preferences* store = Store();
  return store && store->GetString(key) == "True";  // anything but a true text reads as off
}

// ReadSwitch compares the exact text, so the capital matters: a stored "true" would read as off.
void WriteSwitch(std::string_view key, bool on) {
  if (platform::Preferences* store = Store()) store->SetString(key, on ? "True" : "False");
}
}  // namespace

void UI_SettingMainGame::Init_UI_SettingMainGame() {
  // The first start plays the intro run before the lobby ever stored the switches: both begin on.
  platform::Preferences* store = Store();
  // Both must be empty to count as a first start; if just one is stored, the empty one reads as
  // off.
  if (store && store->GetString(kBgmKey).empty() && store->GetString(kEffectKey).empty()) {
    WriteSwitch(kBgmKey, true);
    WriteSwitch(kEffectKey, true);
  }
  // Without a store both switches start on, and later presses last only as long as this object.
  isOnSoundBgm = store ? ReadSwitch(kBgmKey) : true;
  isOnSoundEffect = store ? ReadSwitch(kEffectKey) : true;
  // Applied here so that the stored choice holds before the panel is ever opened.
  Set_Sound_Bgm();
  Set_Sound_Effect();
  Enable_SettingMainGame(false);
}

void UI_SettingMainGame::Enable_SettingMainGame(bool isOn) {
  if (all_SettingMainGame) all_SettingMainGame->SetActive(isOn);
  if (IgnorePanel) IgnorePanel->SetActive(isOn);
  // Only opening takes the back key; Init also closes the panel through here and leaves the key as
  // it was.
  if (isOn && host) host->SetBackAction([settings = Ref<UI_SettingMainGame>(*this)] { settings->ClickButton_Close(); });
}

void UI_SettingMainGame::Change_Set_Sound_Bgm() {
  if (host) host->PlaySound(IngameHost::Sound::Click);
  isOnSoundBgm = !isOnSoundBgm;
  WriteSwitch(kBgmKey, isOnSoundBgm);
  Set_Sound_Bgm();
}

void UI_SettingMainGame::Change_Set_Sound_Effect() {
  if (host) host->PlaySound(IngameHost::Sound::Click);
  isOnSoundEffect = !isOnSoundEffect;
  WriteSwitch(kEffectKey, isOnSoundEffect);
  Set_Sound_Effect();
}

void UI_SettingMainGame::Set_Sound_Bgm() {
  if (host) host->SetMusicOn(isOnSoundBgm);
  ShowSwitch(btn_Sound_Bgm.Get(), isOnSoundBgm);
}

void UI_SettingMainGame::Set_Sound_Effect() {
  if (host) host->SetEffectsOn(isOnSoundEffect);
  ShowSwitch(btn_Sound_Effect.Get(), isOnSoundEffect);
}

void UI_SettingMainGame::ShowSwitch(Object* button, bool on) {
  // Both children are needed below, so a button with fewer is left as it is.
  if (!button || button->ChildCount() < 2) return;
  button->ChildAt(0).SetActive(on);
  button->ChildAt(1).SetActive(!on);
}

void UI_SettingMainGame::ClickButton_Close() {
  Enable_SettingMainGame(false);
  if (host && uI_Pause) host->SetBackAction([pause = uI_Pause] { pause->ClickButton_Continue(); });
}

void UI_SettingMainGame::ClickMissionClear() {
  if (host) host->ClearStage();
}

}  // namespace ember
