/*
 * Runs the lobby's settings panel: it shows and hides the panel and its pop-ups, stores the sound
 * switches, and hands account and event requests to the shared API client. Init_UI_SettingPanel
 * loads the stored choices and leaves the panel closed; Enable_SettingPanel then opens it. Opening
 * a pop-up points the back button at that pop-up's close handler, and that handler points it back
 * at the panel. Requests fill the client's one shared record and chain it; ShowSaveCode and
 * ShowLoadResult put the outcome on screen.
 */
#include "ui/lobby/community/UI_SettingPanel.h"

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/SoundManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "net/CallApiManager.h"
#include "net/ServerRecords.h"
#include "platform/Clipboard.h"
#include "platform/DeviceInfo.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/community/ScreenTexts.h"
#include "ui/lobby/community/SupportMail.h"

namespace ember {

namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Without a settings service the value reads as empty, the same as a key that is not set, so
// callers test only for empty.
std::string Setting(std::string_view key) {
  const platform::Settings* settings = Services::Get().settings;
  return settings ? settings->Get(key) : std::string();
}

// Returns false when there is no link service, the address is empty or the platform refuses it;
// the mail button uses that result to try a second address.
bool OpenLink(const std::string& address) {
  platform::Links* links = Services::Get().links;
  return links && !address.empty() && links->Open(address);
}

void ToClipboard(std::string_view text) {
  if (platform::Clipboard* clipboard = Services::Get().clipboard) clipboard->SetText(text);
}

/// A switch's two looks: child 0 while on, child 1 while off.
void ShowSwitch(const Ref<Object>& button, bool on) {
  // Both looks must exist before either is touched, so a button with fewer than two children keeps
  // the state it has.
  if (!button || button->ChildCount() < 2) return;
  button->ChildAt(0).SetActive(on);
  button->ChildAt(1).SetActive(!on);
}

}  // namespace

void UI_SettingPanel::OnCreate() { lobby::Register(UIManager::Slot::Settings, *this); }

const std::string& UI_SettingPanel::Word(int text) const {
  // The function returns a reference, so the fallback has to be static to outlive the call.
  static const std::string none;
  return texts ? texts->Text(text) : none;
}

bool UI_SettingPanel::IsShown() const { return all_SettingPanel && all_SettingPanel->ActiveSelf(); }

// Without a preference store the sound flags keep their defaults from the header, both on, and are
// still applied below.
void UI_SettingPanel::Init_UI_SettingPanel() {
  if (platform::Preferences* store = Services::Get().preferences) {
    // A negative stored language counts as not chosen and becomes 0.
    if (store->GetInt(prefs::kLanguage) < 0) store->SetInt(prefs::kLanguage, 0);
    // The defaults are written only when both keys are empty. If the music key holds "False" and
    // the effect key is empty, nothing is written and the effects read as off, because only the
    // exact text "True" means on.
    if (store->GetString(prefs::kSoundBgm).empty() && store->GetString(prefs::kSoundEffect).empty()) {
      store->SetString(prefs::kSoundBgm, "True");
      store->SetString(prefs::kSoundEffect, "True");
    }
    isOnSoundBgm = store->GetString(prefs::kSoundBgm) == "True";
    isOnSoundEffect = store->GetString(prefs::kSoundEffect) == "True";
  }
  Set_Sound_Bgm();
  Set_Sound_Effect();
  Enable_SettingPanel(false);
  Show(popup_Event, false);
  // A link or address that is not set has no button.
  const bool mail = !Setting("support.email").empty(), forum = !Setting("community.link_1").empty(),
             players = !Setting("community.link_2").empty();
  Show(mailButton, mail);
  Show(forumButton, forum);
  Show(chatServerButton, players);
  // The heading stays as long as at least one of the three buttons under it is shown.
  Show(communityHead, mail || forum || players);
}

void UI_SettingPanel::Enable_SettingPanel(bool isOn) {
  Show(all_SettingPanel, isOn);
  if (versionText) versionText->SetText(MainManager::Instance().records().currentVersion);
  // The pop-ups are closed on opening as well as on closing, so the panel never reappears with an
  // old one on top.
  for (const Ref<Object>& popup : {popup_Account, popup_Event, popup_EventMessage}) Show(popup, false);
  if (!isOn) return;
  if (BackButton* back = lobby::Back()) {
    // Set only on opening: from here the back button closes the panel through
    // ActionEnable_SettingPanel, which makes no click sound of its own.
    back->SetActionBackButton_Setting(Bind(*this, &UI_SettingPanel::ActionEnable_SettingPanel));
  }
}

void UI_SettingPanel::ActionEnable_SettingPanel() { Enable_SettingPanel(false); }

void UI_SettingPanel::ClickButton_Close() {
  lobby::ClickSound();
  Enable_SettingPanel(false);
}

// Applies the flag to both the sound manager and the switch's look, so Init and the toggle share
// it. The look is updated even when no sound manager exists.
void UI_SettingPanel::Set_Sound_Bgm() {
  if (SoundManager::Exists()) {
    SoundManager& sound = SoundManager::Instance();
    isOnSoundBgm ? sound.PlayMuteBGM2() : sound.MuteBGM2();
  }
  ShowSwitch(btn_Sound_Bgm, isOnSoundBgm);
}

void UI_SettingPanel::Set_Sound_Effect() {
  if (SoundManager::Exists()) {
    SoundManager& sound = SoundManager::Instance();
    isOnSoundEffect ? sound.PlayMuteEffect() : sound.MuteEffect();
  }
  ShowSwitch(btn_Sound_Effect, isOnSoundEffect);
}

void UI_SettingPanel::Change_Set_Sound_Bgm() {
  lobby::ClickSound();
  // The flag flips first, since both the stored text and Set_Sound_Bgm read the new value.
  isOnSoundBgm = !isOnSoundBgm;
  if (platform::Preferences* store = Services::Get().preferences) {
    store->SetString(prefs::kSoundBgm, isOnSoundBgm ? "True" : "False");
  }
  Set_Sound_Bgm();
}

void UI_SettingPanel::Change_Set_Sound_Effect() {
  lobby::ClickSound();
  isOnSoundEffect = !isOnSoundEffect;
  if (platform::Preferences* store = Services::Get().preferences) {
    store->SetString(prefs::kSoundEffect, isOnSoundEffect ? "True" : "False");
  }
  Set_Sound_Effect();
}

void UI_SettingPanel::OpenSubPopup(Object& popup) {
  lobby::ClickSound();
  // Remembered so that ClickButton_ClosePopup, which takes no argument, knows what to hide.
  popup_Now = popup;
  popup.SetActive(true);
  // A save code or load result from an earlier visit must not show when the pop-up opens again.
  Show(message_Save, false);
  Show(popup_Load, false);
  if (BackButton* back = lobby::Back()) {
    back->SetActionBackButton_Setting_popup(Bind(*this, &UI_SettingPanel::ClickButton_ClosePopup));
  }
}

void UI_SettingPanel::OpenAccount() {
  if (popup_Account) OpenSubPopup(*popup_Account);
}

void UI_SettingPanel::ClickButton_ClosePopup() {
  lobby::ClickSound();
  Show(popup_Now, false);
  if (BackButton* back = lobby::Back()) {
    // The panel is still open beneath, so the back button goes back to closing the panel.
    back->SetActionBackButton_Setting(Bind(*this, &UI_SettingPanel::ActionEnable_SettingPanel));
  }
}

void UI_SettingPanel::ClickButton_ChangeLang(int langNum) {
  lobby::ClickSound();
  // Every screen that is open now, and every one opened later, speaks the new language.
  MainManager::Instance().ChangeLanguage(langNum);
  Show(popup_Now, false);
}

void UI_SettingPanel::ClickButton_SaveGame() {
  CallApiManager* client = lobby::Client();
  if (!client) return;
  api::ApiCallData& record = client->apiCallData;
  // Saving and loading share one apiType and differ by actionType: "1" asks for a save code, "2"
  // loads an account by code.
  record.apiType = "SetAccountAction";
  record.actionType = "1";
  // The record is shared and keeps what was last written, so a code typed for an earlier load is
  // cleared before this request goes out.
  record.tempPassword.clear();
  record.deviceId.clear();
  client->Chain();
}

void UI_SettingPanel::ShowSaveCode(const std::string& saveCode) {
  Show(message_Save, true);
  if (text_ShowCode) text_ShowCode->SetText(saveCode);
  // The code is copied even when there is no field to show it in.
  ToClipboard(saveCode);
}

void UI_SettingPanel::ClickButton_LoadGame() {
  CallApiManager* client = lobby::Client();
  if (!client || !text_EnterCode) return;
  api::ApiCallData& record = client->apiCallData;
  record.apiType = "SetAccountAction";
  record.actionType = "2";
  // The typed code travels as tempPassword, together with this device's stored id, which is empty
  // when there is no preference store.
  record.tempPassword = text_EnterCode->Text();
  const platform::Preferences* store = Services::Get().preferences;
  record.deviceId = store ? store->GetString(prefs::kUuid) : std::string();
  client->Chain();
}

void UI_SettingPanel::ShowLoadResult(bool loaded) {
  // Kept for ClickButton_LoadOk, because the same pop-up and button serve both success and
  // failure.
  isLoadSuccess = loaded;
  ShowLoadPopup(Word(loaded ? kLoaded : kLoadFailed));
}

void UI_SettingPanel::ShowLoadPopup(const std::string& text) {
  if (popupLoadText) popupLoadText->SetText(text);
  Show(popup_Load, true);
  if (popupLoadCheckText) popupLoadCheckText->SetText(Word(kLoadConfirm));
}

void UI_SettingPanel::ClickButton_LoadOk() {
  // After a failed load, OK only closes the message and the player can enter another code.
  if (!isLoadSuccess) {
    Show(popup_Load, false);
    return;
  }
  // The next start logs in with the loaded account.
  if (SoundManager::Exists()) SoundManager::Instance().StopBGM();
  GetWorld().RequestQuit();
}

void UI_SettingPanel::ClickButton_Event() {
  lobby::ClickSound();
  Show(popup_Event, true);
  // The "copied" note is hidden on each opening and appears once SetSampleToClipboard runs.
  Show(copyText, false);
  if (BackButton* back = lobby::Back()) {
    back->SetActionBackButton_Setting_popup(Bind(*this, &UI_SettingPanel::OffPopup_Event));
  }
}

void UI_SettingPanel::SetSampleToClipboard() {
  lobby::ClickSound();
  Show(copyText, true);
  if (plornEventText) ToClipboard(plornEventText->text);
}

void UI_SettingPanel::ClickButton_SendEvent() {
  lobby::ClickSound();
  Show(popup_Event, false);
  // Only the address is required. When it is empty, the message takes the place of the event
  // pop-up and nothing is sent; an empty comment goes out as it is.
  if (!urlText || urlText->Text().empty()) {
    if (popup_EventMessageText) popup_EventMessageText->SetText(Word(kEnterAddress));
    Show(popup_EventMessage, true);
    return;
  }
  lobby::ClickSound();
  if (CallApiManager* client = lobby::Client()) {
    api::ApiCallData& record = client->apiCallData;
    record.apiType = "SetSNSAction";
    record.actionType = "2";
    record.url = urlText->Text();
    record.comment = commentText ? commentText->Text() : std::string();
    // Cleared because the shared record may still hold an email from another request.
    record.email.clear();
    client->Chain();
  }
  if (BackButton* back = lobby::Back()) {
    back->SetActionBackButton_Setting(Bind(*this, &UI_SettingPanel::ActionEnable_SettingPanel));
  }
}

void UI_SettingPanel::CloseEventMessage() {
  lobby::ClickSound();
  Show(popup_EventMessage, false);
}

void UI_SettingPanel::OffPopup_Event() {
  lobby::ClickSound();
  Show(popup_Event, false);
  if (BackButton* back = lobby::Back()) {
    back->SetActionBackButton_Setting(Bind(*this, &UI_SettingPanel::ActionEnable_SettingPanel));
  }
}

void UI_SettingPanel::ClickButton_Mail() {
  lobby::ClickSound();
  MainManager& mm = MainManager::Instance();
  const platform::Preferences* store = Services::Get().preferences;
  const platform::DeviceInfo* device = Services::Get().device;
  // The facts are gathered once and used by both bodies; a missing preference store or device
  // service leaves its entries empty instead of stopping the mail.
  SupportMailFacts facts{mm.records().userInfo.nickname, store ? store->GetString(prefs::kUuid) : std::string(),
                         mm.records().currentVersion, device ? device->model : std::string(),
                         device ? device->systemVersion : std::string()};
  const std::string address = Setting("support.email");
  // The full body is tried first, and the short one is built only if opening that link fails.
  if (OpenLink(SupportMailAddress(address, Word(kMailSubject), SupportMailBody(Word(kMailPrompt), facts)))) return;
  // Some mail programs refuse a long address: the short form carries only the name and the version.
  const std::string shortBody = "\n\n\n_____________________\nNickname: " + facts.nickname + "\nVer: " + facts.version +
                                "\n_____________________";
  OpenLink(SupportMailAddress(address, Word(kMailSubject), shortBody));
}

void UI_SettingPanel::ClickKorHomeSite() { OpenLink(Setting("community.link_1")); }
void UI_SettingPanel::Click_OfficialComu() { OpenLink(Setting("community.link_2")); }

}  // namespace ember
