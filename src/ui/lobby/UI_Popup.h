#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "net/ReplyScreens.h"

namespace ember {

class Label;
class LobbyScreens;
class Object;

/// The lobby's three small pop-ups: a message with one button, the question whether to quit, and the
/// request for a store review. Each opening and closing tells the back key what it closes next, so the key
/// closes the pop-up on top and otherwise asks whether to quit.
class UI_Popup : public Behaviour<UI_Popup>, public EventPopup {
public:
  Ref<Object> popUp, popUp_exit, popUp_review;
  Ref<Label> messageLabel;
  Ref<LobbyScreens> lobby;

  void InitUI_Popup();
  void ActiveTrue_Popup();
  void ActiveFalse_Popup();
  void ClickButtonPopup();
  /// Shows a message in the message pop-up.
  void ShowMessage(const std::string& message);
  void EnableMessageLevel(int noticeMent);
  /// The thanks for joining a promotion, when the server has taken part of it.
  void EnableEventMessageGoods() override;
  void EnableMessageAttackTeam();
  void EnableMessageGoods();
  void EnableMessageLater();
  void EnableExitPopup();
  void ClickButton_ExitGame();
  void ClickButton_Cancle();
  void EnableReviePopup();
  void ClickButton_GoReview();
  void ClickButton_ReviewCancle();

private:
  void SetBack(void (UI_Popup::*action)());
  /// The pop-up's own messages: Korean as they have always read, English for English players.
  static std::string InLanguage(std::string korean, std::string english);
};

}  // namespace ember
