#include "ui/lobby/UI_Popup.h"

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "data/LanguageData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSignal.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/ScreenHelpers.h"
#include "ui/lobby/UI_MenuBar.h"

namespace ember {

using lobby_ui::ClickSound;
using lobby_ui::Show;

void UI_Popup::SetBack(void (UI_Popup::*action)()) {
  if (BackButton* back = MainManager::Instance().backButton.Get()) back->SetActionBackButton(Bind(*this, action));
}

void UI_Popup::InitUI_Popup() {
  Show(popUp, false);
  Show(popUp_exit, false);
  Show(popUp_review, false);
}

void UI_Popup::ActiveTrue_Popup() {
  Show(popUp, true);
  SetBack(&UI_Popup::ActiveFalse_Popup);
}

void UI_Popup::ActiveFalse_Popup() {
  Show(popUp, false);
  SetBack(&UI_Popup::EnableExitPopup);
}

void UI_Popup::ShowMessage(const std::string& message) {
  if (messageLabel) messageLabel->SetText(message);
  ActiveTrue_Popup();
}

void UI_Popup::ClickButtonPopup() {
  ClickSound();
  Show(popUp, false);
  if (!lobby || !lobby->levelMain || !messageLabel) return;
  // The message that no team is set leads straight into troop setting.
  const std::string& noTeam = lobby->levelMain->GetPopupMessage(3);
  if (!noTeam.empty() && messageLabel->text == noTeam && lobby->uI_MenuBar) {
    lobby->uI_MenuBar->ClickButton_TroopSetting();
  }
  for (const auto& restore : lobby->popupClosed) {
    if (restore && restore()) break;
  }
}

void UI_Popup::EnableMessageLevel(int noticeMent) {
  const std::string level = std::to_string(noticeMent);
  ShowMessage(InLanguage("해당 컨텐츠는 " + level + "레벨에 오픈됩니다.", "This opens at level " + level + "."));
}

void UI_Popup::EnableEventMessageGoods() {
  ShowMessage(
      InLanguage("홍보 이벤트 참여를 완료했습니다.\n감사합니다.", "You have joined the promotion.\nThank you!"));
}
void UI_Popup::EnableMessageAttackTeam() {
  ShowMessage(InLanguage("공격팀을 설정해 주세요.", "Please set up your attack team."));
}
void UI_Popup::EnableMessageGoods() {
  ShowMessage(InLanguage("해당 상품의 구매 횟수가\n초과 되었습니다.", "This item cannot be bought\nany more times."));
}
void UI_Popup::EnableMessageLater() {
  ShowMessage(InLanguage("해당 컨텐츠는 추후에\n열립니다.", "This will open\nlater."));
}

std::string UI_Popup::InLanguage(std::string korean, std::string english) {
  return CurrentLanguage() == 1 ? std::move(english) : std::move(korean);
}

void UI_Popup::EnableExitPopup() {
  // The key's home action may have been stored again while a notice was up (a tab pressed behind it, the quit
  // question cancelled): the notice on top closes first, and the question never opens behind it.
  if (popUp && popUp->ActiveSelf()) return ActiveFalse_Popup();
  Show(popUp_exit, true);
  SetBack(&UI_Popup::ClickButton_Cancle);
}

void UI_Popup::ClickButton_ExitGame() {
  ClickSound();
  if (lobby && lobby->quitApplication) {
    lobby->quitApplication();
  } else {
    GetWorld().RequestQuit();
  }
}

void UI_Popup::ClickButton_Cancle() {
  ClickSound();
  Show(popUp_exit, false);
  BackButton* back = MainManager::Instance().backButton.Get();
  // While the tutorial runs the key keeps asking to quit by itself; its stored action stays as it is.
  const bool tutorialRunning = back && back->tutorialRunning && back->tutorialRunning();
  if (!tutorialRunning) SetBack(&UI_Popup::EnableExitPopup);
}

void UI_Popup::EnableReviePopup() {
  Show(popUp_review, true);
  SetBack(&UI_Popup::ClickButton_ReviewCancle);
}

void UI_Popup::ClickButton_GoReview() { ClickSound(); }

void UI_Popup::ClickButton_ReviewCancle() {
  ClickSound();
  Show(popUp_review, false);
  SetBack(&UI_Popup::EnableExitPopup);
}

}  // namespace ember
