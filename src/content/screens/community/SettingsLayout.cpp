/*
 * Lays out the settings window and its three sub-pop-ups: moving the account, the promotion event
 * and the event's message. Two switches, the language buttons and the links sit in the main
 * window, and their presses go to UI_SettingPanel. The sub-pop-ups hang beside that window under
 * the shared body, start hidden and are opened by the screen through the references stored here.
 * Fields and labels the screen reads or writes are handed over in the same way.
 */
#include "content/screens/community/CommunityLayout.h"
#include "content/screens/community/CommunityScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/ScreenTexts.h"
#include "ui/lobby/community/UI_SettingPanel.h"

namespace ember::content::community {

namespace {
// Row numbers in settings.json. The assigned values skip rows that have no name here: 15, 17, 24
// and 31 to 33. Row 31 is still used below, as a plain number, for the captions of the Ok buttons.
enum Text {
  kTitle,
  kMusic,
  kEffects,
  kLanguage,
  kKorean,
  kEnglish,
  kAccount,
  kMakeCode,
  kEnterCode,
  kLoad,
  kYourCode,
  kCommunity,
  kForum,
  kPlayersChat,
  kSupport,
  kVersion = 16,
  kEvent = 18,
  kPostAddress,
  kComment,
  kCopySample,
  kCopied,
  kSend,
  kSample = 25,
  kClose,
  kOn,
  kOff,
  kEventAbout,
  kCode,
  kMoveAccount = 34
};

/// A row with a caption on the left and a switch on the right whose children are the on and off looks.
Object& SwitchRow(Object& panel, const char* name, ScreenTexts& texts, int caption, float y, ui::Action toggle) {
  Words(panel, name, texts, caption, {48, y}, {520, 112}, 44, Label::Align::Start);
  Object& button = Place(panel, std::string(name) + "Switch", {740, y}, {240, 112});
  // The clear image draws nothing but gives the button an area to press.
  button.Add<Image>().color = platform::Color::Clear();
  button.Add<Button>().onClick.Add(std::move(toggle));
  // The knob stands right while on and left while off: the word takes the other half.
  for (auto [look, sprite, text, x] : {std::tuple{"On", UiTheme::Art::kToggleOn, kOn, 16.0f},
                                       std::tuple{"Off", UiTheme::Art::kToggleOff, kOff, 120.0f}}) {
    // Both looks fill the whole switch, and the screen shows one of them. Their images ignore
    // presses, so the touch reaches the button underneath.
    Object& face = Place(button, look, {0, 0}, {240, 112});
    face.Add<Image>(sprite).raycastTarget = false;
    OnDark(Words(face, "Text", texts, text, {x, 0}, {104, 112}, 34)).outline = UiTheme::Type::kOutline;
  }
  return button;
}

/// A sub-pop-up over the settings: a framed box with its title and a close button.
Object& SubPopup(Object& parent, const char* name, ScreenTexts& texts, int title, float top, float height,
                 ui::Action close) {
  Object& root = Place(parent, name, {0, 0}, {1080, 1920});
  Window(root, texts, title, std::move(close), top, height);
  root.SetActive(false);
  // Returns the inner panel, so contents are placed in window coordinates. The object to show or
  // hide is its parent, which is why callers store Parent().
  return *root.Find("Panel");
}

}  // namespace

UI_SettingPanel& BuildSettings(Object& canvas) {
  Object& root = ui::Screen(canvas, "Settings");
  UI_SettingPanel& screen = root.Add<UI_SettingPanel>();
  ScreenTexts& texts = TextsOf(root, "settings.json");
  screen.texts = texts;
  Object& body = Body(root);
  Object& panel = Window(body, texts, kTitle, Bind(screen, &UI_SettingPanel::ClickButton_Close), 240, 1440);
  screen.all_SettingPanel = body;
  // The stored object is the switch with its two looks, not the caption beside it.
  screen.btn_Sound_Bgm =
      SwitchRow(panel, "Music", texts, kMusic, 130, Bind(screen, &UI_SettingPanel::Change_Set_Sound_Bgm));
  screen.btn_Sound_Effect =
      SwitchRow(panel, "Effects", texts, kEffects, 260, Bind(screen, &UI_SettingPanel::Change_Set_Sound_Effect));
  Words(panel, "Language", texts, kLanguage, {48, 400}, {400, 112}, 44, Label::Align::Start);
  // The language travels as a number, 0 for Korean and 1 for English, so a lambda passes it
  // instead of Bind.
  TextButton(panel, "Korean", texts, kKorean, {440, 392}, {260, 128},
             [s = Ref<UI_SettingPanel>(screen)] { s->ClickButton_ChangeLang(0); });
  TextButton(panel, "English", texts, kEnglish, {720, 392}, {260, 128},
             [s = Ref<UI_SettingPanel>(screen)] { s->ClickButton_ChangeLang(1); });
  TextButton(panel, "Account", texts, kMoveAccount, {48, 560}, {440, 128}, Bind(screen, &UI_SettingPanel::OpenAccount));
  TextButton(panel, "Event", texts, kEvent, {544, 560}, {440, 128}, Bind(screen, &UI_SettingPanel::ClickButton_Event));
  // The heading and the link buttons are kept as objects, so the screen can hide them one by one.
  screen.communityHead =
      Words(panel, "Community", texts, kCommunity, {48, 730}, {936, 64}, 40, Label::Align::Start).Owner();
  screen.forumButton =
      TextButton(panel, "Forum", texts, kForum, {48, 810}, {440, 128}, Bind(screen, &UI_SettingPanel::ClickKorHomeSite))
          .Owner();
  screen.chatServerButton = TextButton(panel, "PlayersChat", texts, kPlayersChat, {544, 810}, {440, 128},
                                       Bind(screen, &UI_SettingPanel::Click_OfficialComu))
                                .Owner();
  screen.mailButton = TextButton(panel, "Support", texts, kSupport, {48, 970}, {936, 128},
                                 Bind(screen, &UI_SettingPanel::ClickButton_Mail))
                          .Owner();
  Words(panel, "VersionHead", texts, kVersion, {48, 1300}, {300, 64}, 34, Label::Align::Start);
  // Left empty here and filled by the screen; aligned to the right end of the row.
  screen.versionText = Value(panel, "Version", {360, 1300}, {624, 64}, 34, Label::Align::End);

  // Moving the account: a save code to write down, or a code to load.
  Object& account = SubPopup(body, "AccountPopup", texts, kAccount, 420, 1000,
                             Bind(screen, &UI_SettingPanel::ClickButton_ClosePopup));
  screen.popup_Account = account.Parent();
  TextButton(account, "MakeCode", texts, kMakeCode, {48, 130}, {936, 128},
             Bind(screen, &UI_SettingPanel::ClickButton_SaveGame), true);
  // The heading and the code share one parent, so a single switch reveals both once there is a
  // code to show.
  Object& saved = Place(account, "Saved", {48, 280}, {936, 200});
  Words(saved, "YourCode", texts, kYourCode, {0, 0}, {936, 64}, 36, Label::Align::Start);
  screen.text_ShowCode = Field(saved, "Code", texts, kCode, {0, 72}, {936, 112});
  saved.SetActive(false);
  screen.message_Save = saved;
  Words(account, "EnterHead", texts, kEnterCode, {48, 520}, {936, 64}, 36, Label::Align::Start);
  // The code to load has a field of its own, apart from the one showing the player's code, so
  // neither overwrites the other.
  screen.text_EnterCode = Field(account, "EnterCode", texts, kCode, {48, 592}, {600, 112});
  TextButton(account, "Load", texts, kLoad, {668, 588}, {316, 124},
             Bind(screen, &UI_SettingPanel::ClickButton_LoadGame));
  // As high as the account window (1000) and placed at its origin, the result covers the code
  // fields and buttons until it is closed.
  Object& loaded = Place(account, "LoadResult", {0, 0}, {kWindowWidth, 1000});
  loaded.Add<Image>(UiTheme::Art::kPopupFrame);
  screen.popupLoadText = Value(loaded, "Words", {60, 200}, {912, 300}, 42);
  Button& ok = TextButton(loaded, "Ok", texts, 31, {276, 600}, {480, 128},
                          Bind(screen, &UI_SettingPanel::ClickButton_LoadOk), true);
  // The Ok button's caption is kept as well as the message, so the screen can change both to fit
  // the result.
  screen.popupLoadCheckText = *ok.Owner().Find("Text")->Get<Label>();
  loaded.SetActive(false);
  screen.popup_Load = loaded;

  // The promotion event: a post's address and a comment, with a sample text to copy.
  Object& event =
      SubPopup(body, "EventPopup", texts, kEvent, 300, 1200, Bind(screen, &UI_SettingPanel::OffPopup_Event));
  screen.popup_Event = event.Parent();
  Words(event, "About", texts, kEventAbout, {48, 120}, {936, 140}, 36);
  Label& sample = Words(event, "Sample", texts, kSample, {48, 280}, {640, 112}, 34, Label::Align::Start);
  // The screen keeps the label with the sample, as the copy button beside it carries no text of
  // its own to copy.
  screen.plornEventText = sample;
  TextButton(event, "CopySample", texts, kCopySample, {704, 272}, {280, 124},
             Bind(screen, &UI_SettingPanel::SetSampleToClipboard));
  Label& copied = Words(event, "Copied", texts, kCopied, {704, 400}, {280, 48}, 30);
  copied.color = UiTheme::Colors::kGreen;
  // Sits just under the copy button, which ends at y 396, and is kept as an object so that the
  // screen can switch it.
  screen.copyText = copied.Owner();
  screen.urlText = Field(event, "Url", texts, kPostAddress, {48, 480}, {936, 112});
  screen.commentText = Field(event, "Comment", texts, kComment, {48, 620}, {936, 112});
  TextButton(event, "Send", texts, kSend, {276, 1000}, {480, 128},
             Bind(screen, &UI_SettingPanel::ClickButton_SendEvent), true);
  // A child of the body and not of the event pop-up, so it can stay open after that one is hidden.
  Object& message =
      SubPopup(body, "EventMessage", texts, kEvent, 700, 520, Bind(screen, &UI_SettingPanel::CloseEventMessage));
  screen.popup_EventMessage = message.Parent();
  screen.popup_EventMessageText = Value(message, "Words", {48, 130}, {936, 160}, 42);
  // Ok and the window's close button do the same thing, so the message has one way to end.
  TextButton(message, "Ok", texts, 31, {276, 340}, {480, 128}, Bind(screen, &UI_SettingPanel::CloseEventMessage), true);
  return screen;
}

}  // namespace ember::content::community
