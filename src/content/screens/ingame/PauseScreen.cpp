/*
 * Builds the pause sheet hidden, with the strips of weapons and items above its buttons. Two
 * button columns are prepared, a full one and a short one, and UI_Pause holds both to choose
 * between them. Each button calls its handler on the component through a copied Ref.
 */
#include "content/screens/ingame/IngameParts.h"
#include "content/screens/ingame/IngameScreens.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/ingame/UI_Pause.h"

namespace ember {

UI_Pause& BuildPauseScreen(Object& canvas, IngameHost& host) {
  using ingame_parts::Words;
  Object& screen = ui::Screen(canvas, "UI_Pause");
  auto& pause = screen.Add<UI_Pause>();
  pause.host = Ref<IngameHost>(&host);
  Ref<UI_Pause> self(pause);

  Image& shade = ui::Shade(screen, "IgnorePanel");
  pause.IgnorePanel = shade.Owner();
  Object& sheet = ui::Sheet(screen, "Panel", Words(host, IngameText::PauseTitle));
  pause.all_Pauset = sheet;
  // Holds the title's object rather than its Label; it is found by the name that Sheet gives its
  // heading.
  pause.text_Pause = sheet.Find("Title");

  // Strip writes the icons and level labels straight into the component's own weapons and items,
  // so nothing has to be collected afterwards.
  ingame_parts::Strip(sheet, "Weapons", Words(host, IngameText::Weapons), UiTheme::Colors::kInk, pause.weapons);
  ingame_parts::Strip(sheet, "Items", Words(host, IngameText::Items), UiTheme::Colors::kInk, pause.items);

  Object& contents = ui::Column(sheet, "Contents", UiTheme::Space::kSmall);
  ui::PrimaryButton(contents, "Continue", Words(host, IngameText::Continue), [self] { self->ClickButton_Continue(); });
  ui::SecondaryButton(contents, "Settings", Words(host, IngameText::Settings), [self] { self->ClickButton_Setting(); });
  ui::SecondaryButton(contents, "Lobby", Words(host, IngameText::Lobby), [self] { self->ClickButton_Lobby(); });
  ui::DangerButton(contents, "Exit", Words(host, IngameText::QuitGame), [self] { self->ClickButton_Exit(); });
  pause.contents = contents;
  // The short column leaves out Settings and Lobby. Its buttons reuse the names Continue and Exit,
  // so a search by name has to start from the right column. It starts inactive because the full
  // column is the one shown at first, and both stand in the same sheet.
  Object& intro = ui::Column(sheet, "ContentsIntro", UiTheme::Space::kSmall);
  ui::PrimaryButton(intro, "Continue", Words(host, IngameText::Continue), [self] { self->ClickButton_Continue(); });
  ui::DangerButton(intro, "Exit", Words(host, IngameText::QuitGame), [self] { self->ClickButton_Exit(); });
  pause.contents_Intro = intro;
  intro.SetActive(false);

  // Test speeds: built for testers, hidden from players.
  Object& speeds = ui::Row(sheet, "TestSpeeds", UiTheme::Space::kButtonHeight);
  pause.debuggingButton_1x =
      ui::SecondaryButton(speeds, "Speed1x", "1x", [self] { self->ClickButton_Debugging1x(); }).Owner();
  pause.debuggingButton_2x =
      ui::SecondaryButton(speeds, "Speed2x", "2x", [self] { self->ClickButton_Debugging2x(); }).Owner();
  pause.debuggingButton_3x =
      ui::SecondaryButton(speeds, "Speed3x", "3x", [self] { self->ClickButton_Debugging3x(); }).Owner();
  // The buttons are switched off one by one and the row after them, so showing a speed button
  // takes both its own object and the row.
  for (const Ref<Object>& button : {pause.debuggingButton_1x, pause.debuggingButton_2x, pause.debuggingButton_3x})
    button->SetActive(false);
  speeds.SetActive(false);

  shade.Owner().SetActive(false);
  sheet.SetActive(false);
  return pause;
}

}  // namespace ember
