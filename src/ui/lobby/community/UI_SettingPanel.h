#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "net/ReplyScreens.h"
#include "ui/lobby/community/ScreenTexts.h"

namespace ember {

/// The lobby's settings: the music and effect switches, the language, the account's save code and loading an
/// account by code, the promotion event, the support mail, the community links and the version.
class UI_SettingPanel : public Behaviour<UI_SettingPanel>, public SettingsScreen {
public:
  /// Texts of the screen's table that the code writes.
  enum Text {
    kLoadFailed = 15,
    kLoaded = 17,
    kLoadConfirm = 31,
    kEnterAddress = 24,
    kMailPrompt = 32,
    kMailSubject = 33
  };

  Ref<Object> all_SettingPanel, popup_Account, popup_Event, popup_EventMessage, message_Save, popup_Load, copyText;
  Ref<Object> btn_Sound_Bgm, btn_Sound_Effect;  ///< child 0 the look for on, child 1 for off
  Ref<Label> popup_EventMessageText, plornEventText, popupLoadText, popupLoadCheckText, versionText;
  Ref<InputField> urlText, commentText, text_ShowCode, text_EnterCode;
  Ref<Object> mailButton, forumButton, chatServerButton, communityHead;
  Ref<ScreenTexts> texts;
  bool isOnSoundBgm = true, isOnSoundEffect = true;
  bool isLoadSuccess = false;

  void Init_UI_SettingPanel();
  void Enable_SettingPanel(bool isOn);
  void ActionEnable_SettingPanel();
  void ClickButton_Close();
  void Change_Set_Sound_Bgm();
  void Change_Set_Sound_Effect();
  void Set_Sound_Bgm();
  void Set_Sound_Effect();
  void OpenAccount();
  void ClickButton_ClosePopup();
  void ClickButton_ChangeLang(int langNum);
  void ClickButton_SaveGame();
  void ClickButton_LoadGame();
  void ClickButton_LoadOk();
  void ClickButton_Event();
  void OffPopup_Event();
  void SetSampleToClipboard();
  void ClickButton_SendEvent();
  void CloseEventMessage();
  void ClickButton_Mail();
  void ClickKorHomeSite();
  void Click_OfficialComu();
  bool IsShown() const;

  // What the reply handlers ask of it.
  void ShowSaveCode(const std::string& saveCode) override;
  void ShowLoadResult(bool loaded) override;
  void ShowLoadPopup(const std::string& text);

  void OnCreate() override;

private:
  void OpenSubPopup(Object& popup);
  const std::string& Word(int text) const;
  Ref<Object> popup_Now;
};

}  // namespace ember
