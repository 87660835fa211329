#include "content/screens/lobby/LobbyScreens.h"
#include "content/screens/startup/StartupScreens.h"
#include "core/Popups.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/LanguageLabels.h"

namespace ember::content {
namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

constexpr float kSheetInner = Space::kSheetWidth - 2 * Space::kLarge;

/// A pop-up's layer over the whole screen: the shade that blocks what lies behind, and the sheet.
Object& Layer(Object& parent, const char* name) {
  Object& layer = ui::Screen(parent, name);
  ui::Shade(layer);
  return layer;
}

/// A message on the sheet that grows with its lines.
Label& Message(Object& sheet, const char* name) {
  Label& label = ui::Caption(sheet, name, "", Type::kBody);
  RectTransform::Of(label.Owner()).SetSize({kSheetInner, Type::kBody * 1.5f});
  label.fitHeight = true;
  label.color = Colors::kInk;  // on the sheet's paper
  label.lineSpacing = 1.15f;
  return label;
}

/// The pop-up's labels in the player's language, from its text file.
LanguageLabels& TextsFrom(Object& object, const char* file) {
  auto& texts = object.Add<LanguageLabels>();
  texts.languageData = LobbyTexts(file);
  return texts;
}

Label& TitleOf(Object& sheet) { return *sheet.Find("Title")->Get<Label>(); }
Label& CaptionOf(Button& button) { return *button.Owner().Find("Text")->Get<Label>(); }

/// Room above the buttons, so they do not sit on the message's last line.
void Gap(Object& sheet, float height) {
  Object& gap = sheet.Child("Gap");
  RectTransform::Of(gap).SetSize({kSheetInner, height});
}

// fatal_popup.json: 0 the message, 1 the button, 2 the title.
void Fatal(Object& root) {
  Object& object = root.Child("PopupServerError");
  RectTransform::Of(object).Stretch();
  auto& popup = object.Add<PopupServerError>();
  LanguageLabels& texts = TextsFrom(object, "fatal_popup.json");
  Object& panel = Layer(object, "PopUp");
  Object& sheet = ui::Sheet(panel, "Sheet", "");
  texts.Bind(2, TitleOf(sheet));
  popup.messageLabel = Message(sheet, "Message");
  Gap(sheet, Space::kSmall);
  Ref<PopupServerError> ref = popup;
  texts.Bind(1, CaptionOf(ui::DangerButton(sheet, "Button_Close", "", [ref] { ref->Click_Close(); })));
  popup.popUp = panel;
}

// error_popup.json: 0 the message without a text of its own (the pop-up's, not a label), 1 the title, 2 the
// button.
void Error(Object& root) {
  Object& object = Layer(root, "PopError");
  auto& popup = object.Add<PopError>();
  LanguageLabels& texts = TextsFrom(object, "error_popup.json");
  Object& sheet = ui::Sheet(object, "Sheet", "");
  texts.Bind(1, TitleOf(sheet));
  popup.msgTxt = Message(sheet, "Message");
  Gap(sheet, Space::kSmall);
  Ref<PopError> ref = popup;
  texts.Bind(2, CaptionOf(ui::PrimaryButton(sheet, "Button_Close", "", [ref] { ref->ClickClose(); })));
}

// loading_popup.json: 0 the line under the icon.
void Spinner(Object& root) {
  Object& object = root.Child("PopLoading");
  RectTransform::Of(object).Stretch();
  object.Add<PopLoading>();
  LanguageLabels& texts = TextsFrom(object, "loading_popup.json");
  Image& shade = ui::Shade(object);
  shade.color = Colors::kShade.WithAlpha(0.35f);  // lighter: the screen it waits on stays readable
  Object& badge = object.Child("Badge");
  RectTransform::Of(badge).Anchor({0.5f, 0.5f}, {360, 300});
  badge.Add<Image>(UiTheme::Art::kPanel).raycastTarget = false;
  Image& icon = ui::Picture(badge, "Icon", "icon_settings", {128, 128});
  RectTransform::Of(icon.Owner()).Anchor({0.5f, 0}, {128, 128}, {0, 48});
  Label& line = ui::Caption(badge, "Text", "", Type::kSmall);
  RectTransform::Of(line.Owner()).Anchor({0.5f, 1}, {320, 64}, {0, -40});
  line.color = Colors::kPaper;
  line.minFontSize = 24;
  texts.Bind(0, line);
}

// update_popup.json: 0 the title, 1 the message, 2 the store button, 3 the continue button.
void Update(Object& root) {
  Object& object = Layer(root, "PopDownLoad");
  auto& popup = object.Add<PopDownLoad>();
  LanguageLabels& texts = TextsFrom(object, "update_popup.json");
  Object& sheet = ui::Sheet(object, "Sheet", "");
  texts.Bind(0, TitleOf(sheet));
  texts.Bind(1, Message(sheet, "Message"));
  Label& versions = Message(sheet, "Versions");
  versions.color = Colors::kBlue;
  popup.msgLabel = versions;
  Gap(sheet, Space::kSmall);
  Object& row = ui::Row(sheet, "Buttons", Space::kButtonHeight, Space::kMedium);
  Ref<PopDownLoad> ref = popup;
  Button& store = ui::SecondaryButton(row, "Button_Download", "", [ref] { ref->ClickDownload(); });
  Button& go = ui::PrimaryButton(row, "Button_Continue", "", [ref] { ref->ClickContinue(); });
  for (Button* button : {&store, &go}) RectTransform::Of(button->Owner()).SetWidth((kSheetInner - Space::kMedium) / 2);
  texts.Bind(2, CaptionOf(store));
  texts.Bind(3, CaptionOf(go));
}

// maintenance_popup.json: 0 the title, 1 the message. The app stays on it: it has no button.
void Maintenance(Object& root) {
  Object& object = Layer(root, "PopServer");
  object.Add<PopServer>();
  LanguageLabels& texts = TextsFrom(object, "maintenance_popup.json");
  Object& sheet = ui::Sheet(object, "Sheet", "");
  texts.Bind(0, TitleOf(sheet));
  texts.Bind(1, Message(sheet, "Message"));
  ui::Picture(sheet, "Icon", "icon_clock", {128, 128}).preserveAspect = true;
  Gap(sheet, Space::kSmall);
}

// The alert takes its captions from the root's list; its labels are named as the alert looks for them.
void Alert(Object& root) {
  Object& object = Layer(root, "PopAlert");
  auto& popup = object.Add<PopAlert>();
  Object& sheet = ui::Sheet(object, "Bg", "");
  popup.titleLabel = TitleOf(sheet);
  popup.subjectLabel = Message(sheet, "Subject");
  Gap(sheet, Space::kSmall);
  Ref<PopAlert> ref = popup;
  popup.closeLabel = CaptionOf(ui::PrimaryButton(sheet, "BtnClose", "", [ref] { ref->ClickClose(); }));
}

}  // namespace

void BuildRootPopups(Object& root) {
  Alert(root);
  Error(root);
  Update(root);
  Maintenance(root);
  Spinner(root);
  Fatal(root);  // last, so it lies over every other
  // Hidden until shown, so their texts are made once the language is known; the fatal pop-up stays on and
  // hides only its panel.
  for (const char* name : {"PopAlert", "PopError", "PopDownLoad", "PopServer", "PopLoading"})
    root.Find(name)->SetActive(false);
}

}  // namespace ember::content
