/*
 * Builds the lobby's message, quit and review pop-ups under one root that carries the UI_Popup
 * component. Popup makes each hidden frame, Body puts the text in it, and BuildLobbyPopups adds
 * the buttons, whose clicks go to UI_Popup's methods. The root itself stays on and only the single
 * pop-ups are switched off. The word table must be loaded before the first pop-up is made, because
 * titles and captions are read from it at once.
 */
#include "content/screens/lobby/LobbyLayout.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/LanguageLabels.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UI_Popup.h"

namespace ember::content::lobby {

namespace {

using Space = UiTheme::Space;

// The pop-ups' words in the menu's table.
constexpr int kOk = 5, kQuit = 6, kCancel = 7, kQuitQuestion = 8, kReviewTitle = 9, kReviewAsk = 10, kReview = 11,
              kLater = 12, kNotice = 13, kQuitTitle = 14;

/// A pop-up on its own shade, hidden; returns its sheet.
Object& Popup(Object& parent, std::string name, int title, LanguageLabels& words, Object*& shown) {
  Object& popup = ui::Screen(parent, std::move(name));
  ui::Shade(popup);
  Object& sheet = ui::Sheet(popup, "Sheet", words.languageData.GetText(title));
  words.Bind(title, *sheet.Find("Title")->Get<Label>());
  // Shade and sheet are both children of this object, so one switch shows or hides the whole
  // pop-up. That is why it goes out through shown, while the sheet is returned for adding content.
  popup.SetActive(false);
  shown = &popup;
  return sheet;
}

// A text number below 0 marks a label with no fixed wording, which is left out of the word list.
// The message pop-up passes -1 and keeps the label in messageLabel, so its text can be set for
// each message.
Label& Body(Object& sheet, LanguageLabels& words, int text) {
  Label& label = InkText(sheet, "Message", UiTheme::Type::kBody, words.languageData.GetText(text));
  RectTransform::Of(label.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 120});
  label.fitHeight = true;
  if (text >= 0) words.Bind(text, label);
  return label;
}

using ui::ButtonText;

}  // namespace

UI_Popup& BuildLobbyPopups(Object& layer, LobbyScreens& lobby) {
  Object& root = ui::Screen(layer, "LobbyPopup");
  auto& popups = root.Add<UI_Popup>();
  popups.lobby = lobby;
  auto& words = root.Add<LanguageLabels>();
  words.languageData = LobbyTexts("lobby_menu.json");
  const auto& text = words.languageData;
  // Each Popup call overwrites this pointer, so it has to be stored in its field before the next
  // pop-up is made.
  Object* shown = nullptr;

  Object& message = Popup(root, "Message", kNotice, words, shown);
  popups.popUp = *shown;
  popups.messageLabel = Body(message, words, -1);
  words.Bind(
      kOk, ButtonText(ui::PrimaryButton(message, "Ok", text.GetText(kOk), Bind(popups, &UI_Popup::ClickButtonPopup))));

  Object& exit = Popup(root, "Exit", kQuitTitle, words, shown);
  popups.popUp_exit = *shown;
  Body(exit, words, kQuitQuestion);
  Object& exitRow = ui::Row(exit, "Buttons", Space::kButtonHeight, Space::kMedium);
  // Two such buttons and one medium gap fill exactly the sheet's width between its large margins.
  const glm::vec2 half{(Space::kSheetWidth - 2 * Space::kLarge - Space::kMedium) / 2, Space::kButtonHeight};
  Button& quit = ui::DangerButton(exitRow, "Quit", text.GetText(kQuit), Bind(popups, &UI_Popup::ClickButton_ExitGame));
  Button& stay =
      ui::SecondaryButton(exitRow, "Cancel", text.GetText(kCancel), Bind(popups, &UI_Popup::ClickButton_Cancle));
  // Each button is paired with the same text number it was created with; a mismatch here would tie
  // its caption to another entry.
  for (auto [button, caption] : {std::pair{&quit, kQuit}, std::pair{&stay, kCancel}}) {
    RectTransform::Of(button->Owner()).SetSize(half);
    words.Bind(caption, ButtonText(*button));
  }

  Object& review = Popup(root, "Review", kReviewTitle, words, shown);
  popups.popUp_review = *shown;
  Body(review, words, kReviewAsk);
  Object& reviewRow = ui::Row(review, "Buttons", Space::kButtonHeight, Space::kMedium);
  Button& go =
      ui::PrimaryButton(reviewRow, "GoReview", text.GetText(kReview), Bind(popups, &UI_Popup::ClickButton_GoReview));
  Button& later =
      ui::SecondaryButton(reviewRow, "Later", text.GetText(kLater), Bind(popups, &UI_Popup::ClickButton_ReviewCancle));
  for (auto [button, caption] : {std::pair{&go, kReview}, std::pair{&later, kLater}}) {
    RectTransform::Of(button->Owner()).SetSize(half);
    words.Bind(caption, ButtonText(*button));
  }
  return popups;
}

}  // namespace ember::content::lobby
