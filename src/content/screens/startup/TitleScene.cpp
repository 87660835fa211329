/*
 * Builds the title scene in code. The root with its pop-ups comes first, if no MainManager exists
 * yet, then the LevelTitle controller, then the canvas whose bar, labels and pop-up are handed to
 * that controller. One LanguageLabels on the title canvas holds the words of the canvas, the
 * language pop-up and the trial canvas alike, so it must have its table and stand before those
 * parts bind to it.
 */
#include <fmt/format.h>

#include "content/screens/lobby/LobbyScreens.h"
#include "content/screens/startup/StartupScreens.h"
#include "core/LevelTitle.h"
#include "core/MainManager.h"
#include "data/TestLang.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/LanguageLabels.h"
#include "ui/startup/UI_TestLang.h"

namespace ember::content {
namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// Positions in title.json.
enum TitleText { kLanguageTitle = 0, kKorean = 1, kEnglish = 2, kConnecting = 3, kLoading = 4 };

/// The bar of the login chain, on the loading art: the fill's right edge follows the value.
Slider& LoadingBar(Object& parent) {
  Object& object = parent.Child("LoadingBar");
  // Measured from the canvas top: the bar spans 1660 to 1716, which leaves 14 before the loading
  // line at 1730.
  RectTransform::Of(object).Anchor({0.5f, 0}, {820, 56}, {0, 1660});
  object.Add<Image>("loading_back").raycastTarget = false;
  auto& bar = object.Add<Slider>();
  // The bar only displays progress; the player must not be able to drag it.
  bar.SetInteractable(false);
  Object& fill = object.Child("Fill");
  RectTransform::Of(fill).Stretch(8);
  fill.Add<Image>("loading_fill").raycastTarget = false;
  bar.fillRect = RectTransform::Of(fill);
  bar.SetValue(0, false);
  return bar;
}

Label& Line(Object& parent, const char* name, float y, float size) {
  Label& label = ui::Caption(parent, name, "", size);
  // The box is one and a half times the font size high, so a size of 40 gives 60.
  RectTransform::Of(label.Owner()).Anchor({0.5f, 0}, {1000, size * 1.5f}, {0, y});
  label.color = Colors::kPaper;
  label.outline = Type::kOutline;
  return label;
}

/// The first run's choice of language; nothing shows it unless a build asks the player.
Object& LanguagePopup(Object& canvas, LevelTitle& title, LanguageLabels& texts) {
  Object& popup = ui::Screen(canvas, "LangPopup");
  ui::Shade(popup);
  Object& sheet = ui::Sheet(popup, "Sheet", "");
  // The sheet is made with an empty title; the words arrive through the binding.
  texts.Bind(kLanguageTitle, *sheet.Find("Title")->Get<Label>());
  Ref<LevelTitle> controller = title;
  // The click passes a language number, not a text position: Korean is text 1 but language 0,
  // English text 2 but language 1.
  Button& korean =
      ui::SecondaryButton(sheet, "Button_Korean", "", [controller] { controller->ClickButton_ChangeLang(0); });
  texts.Bind(kKorean, *korean.Owner().Find("Text")->Get<Label>());
  Button& english =
      ui::SecondaryButton(sheet, "Button_English", "", [controller] { controller->ClickButton_ChangeLang(1); });
  texts.Bind(kEnglish, *english.Owner().Find("Text")->Get<Label>());
  popup.SetActive(false);
  return popup;
}

/// The language trial, for testers only: nothing in the game switches it on.
void LanguageTrial(World& world, LanguageLabels& texts) {
  Object& canvas = world.Create("Canvas_TestLang");
  canvas.Add<Canvas>().sortOrder = 100;
  RectTransform::Of(canvas).Stretch();
  canvas.Add<TestLang>();
  auto& trial = canvas.Add<UI_TestLang>();
  Object& sheet = ui::Sheet(canvas, "Sheet", "");
  // Pointers to the trial's three fields let the loop fill them in order: Text1 goes to text1,
  // Text3 to text3.
  Ref<Label>* lines[] = {&trial.text1, &trial.text2, &trial.text3};
  for (int i = 0; i < 3; ++i) {
    Label& line = ui::Caption(sheet, fmt::format("Text{}", i + 1), "", Type::kBody);
    line.color = Colors::kInk;
    *lines[i] = line;
  }
  Ref<UI_TestLang> ref = trial;
  Button& korean = ui::SecondaryButton(sheet, "Button_Korean", "", [ref] { ref->ClickButton_ChangeLanguage(0); });
  texts.Bind(kKorean, *korean.Owner().Find("Text")->Get<Label>());
  Button& english = ui::SecondaryButton(sheet, "Button_English", "", [ref] { ref->ClickButton_ChangeLanguage(1); });
  texts.Bind(kEnglish, *english.Owner().Find("Text")->Get<Label>());
  canvas.SetActive(false);
}

/// The root as the designers place it in the title: a canvas over every scene that carries the pop-ups.
void PlaceRoot(World& world) {
  Object& root = world.Create("MainManager");
  root.Add<Canvas>().sortOrder = 500;  // over the lobby, the battle and their tools
  RectTransform::Of(root).Stretch();
  BuildRootPopups(root);
  // Added after the pop-ups, so they already stand under the root when the manager joins it.
  root.Add<MainManager>();
}

}  // namespace

void BuildTitleScene(World& world) {
  // A root that already exists is kept; building another would double the pop-ups.
  if (!MainManager::Exists()) PlaceRoot(world);
  LevelTitle& title = world.Create("LevelTitle").Add<LevelTitle>();

  Object& canvas = world.Create("Canvas_Title");
  canvas.Add<Canvas>();
  RectTransform::Of(canvas).Stretch();
  auto& texts = canvas.Add<LanguageLabels>();
  texts.languageData = LobbyTexts("title.json");

  Object& background = canvas.Child("Background");
  RectTransform::Of(background).Stretch();
  background.Add<Image>("title_background").raycastTarget = false;
  Image& logo = ui::Picture(canvas, "Logo", "logo_emberguard", {900, 320});
  RectTransform::Of(logo.Owner()).Anchor({0.5f, 0}, {900, 320}, {0, 300});

  texts.Bind(kConnecting, Line(canvas, "Text_Status", 1580, Type::kBody));
  title.loadingBar = LoadingBar(canvas);
  title.loadingLabel = Line(canvas, "Text_Loading", 1730, Type::kBody);
  // This label is bound to no text. The controller gets a function for its word instead, which
  // holds its own copy of the table.
  title.loadingWord = [words = texts.languageData] { return words.GetText(kLoading); };
  Label& version = ui::Caption(canvas, "Text_Version", "v" + MainManager::appVersion, Type::kSmall);
  RectTransform::Of(version.Owner()).Anchor({1, 1}, {400, 48}, {-Space::kLarge, -Space::kLarge});
  // Aligned to the end, so a longer version grows to the left, away from the screen's edge.
  version.horizontal = Label::Align::End;
  version.color = Colors::kPaper.WithAlpha(0.8f);
  version.outline = Type::kOutline;

  // Made after the canvas's other children, so its shade and sheet lie above them.
  title.langPopup = LanguagePopup(canvas, title, texts);
  LanguageTrial(world, texts);
}

}  // namespace ember::content
