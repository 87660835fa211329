#pragma once

#include <string>
#include <vector>

#include "data/LanguageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

namespace ember {

/// The fatal server-error pop-up: a fixed message in the current language, the code below it, and one button
/// that quits the app. After a fatal error the player starts the app again.
class PopupServerError : public Behaviour<PopupServerError> {
public:
  /// The messages of the text list.
  static constexpr int kUnreachable = 0, kOwnDiskFull = 3, kServerDiskFull = 4;
  LanguageData langData;
  bool shown = false;
  std::string message;
  /// The panel and its message label, as the layout makes them.
  Ref<Object> popUp;
  Ref<Label> messageLabel;

  void InitUI_Popup();
  void ShowPopup(int errorCode);
  void Click_Close();
};

/// The spinner shown while a lost connection is retried; its icon turns clockwise while it shows.
class PopLoading : public Behaviour<PopLoading> {
public:
  float xPos = 0;
  /// The icon's angle in degrees.
  float rotation = 0;

  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }
  void RotationIcon();
};

/// The update pop-up of the version check: the two versions, the store button and the way on to the login.
class PopDownLoad : public Behaviour<PopDownLoad> {
public:
  std::string msgTxt;
  std::string storeLink;
  Ref<Label> msgLabel;

  void RefreshVerValue(const std::string& lastVer, const std::string& apVer);
  void ClickDownload();
  void ClickContinue();
};

/// The older error pop-up: the error's text and, below it, the code the server client keeps in `sErrorMsg`.
/// Only the code -10707 lets it be closed; after any other the app stays on it, as after a fatal error.
class PopError : public Behaviour<PopError> {
public:
  static constexpr int kClosableCode = -10707;
  /// Its own texts: 0 the message when the root's table has none for the code.
  LanguageData langData;
  std::string sMsg;
  std::vector<std::string> sErrorCodeMsg, sErrorActionMsg;
  /// What its label shows.
  std::string message;
  Ref<Label> msgTxt;
  bool isErrorMsg10707 = false;

  void OnEnable() override;
  void ClickClose();
};

/// The maintenance pop-up: the app stays on it.
class PopServer : public Behaviour<PopServer> {};

/// A simple alert: a title, a message and a close button, with captions from the designers' list (0 the
/// button, 5 the title).
class PopAlert : public Behaviour<PopAlert> {
public:
  std::vector<std::string> sArr;
  /// The designers' captions in every language: `sArr` is taken from them in the current one at each showing,
  /// so the alert follows a change of language.
  LanguageData captions;
  std::string info;
  /// What its labels show.
  std::string subject, title, closeCaption;
  Ref<Label> subjectLabel, titleLabel, closeLabel;

  /// Takes the title and the button's caption from `sArr`.
  void ApplyCaptions();
  void OnCreate() override { ApplyCaptions(); }
  void OnEnable() override;
  void ClickClose();
};

}  // namespace ember
