/*
 * Starts the lobby's screens, then keeps them in step with the player's data by polling. Messages
 * travel through the controller: it sets popupShown and a text, and ShowPendingPopup takes both
 * into the pop-up, either at once from ShowMessage or on the next frame. The menu bar and the food
 * count are rewritten from the data container each frame, so code that changes the data need not
 * tell these labels.
 */
#include "ui/lobby/LobbyScreens.h"

#include "core/BackButton.h"
#include "core/LevelMain.h"
#include "core/MainManager.h"
#include "core/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSignal.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_MenuBar.h"
#include "ui/lobby/UI_Popup.h"

namespace ember {

void LobbyScreens::DisableAllUI() {
  for (const Action& hide : hideScreens) Run(hide);
  if (uI_MainHome) uI_MainHome->Enable_MainHome(false);
}

void LobbyScreens::ShowMessage(int number) {
  if (!levelMain) return;
  levelMain->ShowPopupMessage(number);
  // Shown at once instead of waiting for the next frame's poll.
  ShowPendingPopup();
}

void LobbyScreens::ShowPendingPopup() {
  // Without a pop-up the flag stays set, so the message remains pending.
  if (!levelMain || !levelMain->popupShown || !uI_Popup) return;
  // Cleared before showing, so one request is shown once and not again each frame.
  levelMain->popupShown = false;
  uI_Popup->ShowMessage(levelMain->popupMessage);
}

void LobbyScreens::OnFirstFrame() {
  MainManager& mm = MainManager::Instance();
  if (uI_Popup && mm.uiManager) mm.uiManager->Register(UIManager::Slot::Event, *uI_Popup);
  // The lobby controller has started (its first frame comes first): the screens start in the lobby's order.
  if (uI_MainHome) uI_MainHome->Init_UI_MainHome();
  // All three screens are initialised before any is started, so a start can count on the others
  // being set up.
  if (uI_MenuBar) uI_MenuBar->Init_UI_MenuBar();
  if (uI_Popup) uI_Popup->InitUI_Popup();
  // The debugging state stops here: the screens are initialised but not started and the back key
  // is not bound, though OnFrame still runs.
  if (levelMain && levelMain->debuggingTestState == LevelMain::DebuggingTest::Debuging) return;
  if (uI_MainHome) uI_MainHome->Start_UI_MainHome();
  if (uI_MenuBar) uI_MenuBar->Start_UI_MenuBar();
  RefreshMenuTexts();
  if (BackButton* back = mm.backButton.Get()) {
    if (uI_Popup) {
      // The back key and the exit question both lead to the same exit pop-up.
      back->SetActionBackButton(Bind(*uI_Popup, &UI_Popup::EnableExitPopup));
      back->exitQuestion = Bind(*uI_Popup, &UI_Popup::EnableExitPopup);
    }
  }
}

void LobbyScreens::OnFrame() {
  ShowPendingPopup();
  RefreshMenuTexts();
}

void LobbyScreens::RefreshMenuTexts() {
  const DataContainer& data = MainManager::Instance().dataContainer();
  if (uI_MenuBar) {
    UI_MenuBar& bar = *uI_MenuBar;
    if (bar.user_NickName) bar.user_NickName->SetTypedText(data.userName);
    if (bar.user_Level) bar.user_Level->SetText(std::to_string(UI_MenuBar::PlayerLevel()));
    if (bar.user_Exp) bar.user_Exp->SetValue(data.userExperience, false);
    if (bar.user_Gold) bar.user_Gold->SetText(LevelMain::GoldText(data.userGold));
    // With no profile image stored, the portrait keeps its present sprite.
    if (bar.user_ProflieImage && !data.userProfileImage.empty()) {
      bar.user_ProflieImage->sprite = data.userProfileImage + "_portrait";
    }
  }
  if (uI_MainHome && uI_MainHome->text_Food) {
    uI_MainHome->text_Food->SetText(std::to_string(data.userFood) + "/" + std::to_string(data.userFoodMax));
  }
}

}  // namespace ember
