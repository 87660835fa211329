/*
 * Builds the sound settings sheet hidden, with a switch for the music and one for the effects.
 * SoundSwitch makes a line and returns its clickable object, whose two children are the on and off
 * looks. UI_SettingMainGame keeps those objects and receives the clicks through a copied Ref.
 */
#include "content/screens/ingame/IngameParts.h"
#include "content/screens/ingame/IngameScreens.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/ingame/UI_SettingMainGame.h"

namespace ember {
namespace {
using Space = UiTheme::Space;

/// A line with the switch's name and the switch: child 0 is its look while on, child 1 while off.
Object& SoundSwitch(Object& sheet, std::string name, std::string caption, const char* iconOn, const char* iconOff,
                    std::function<void()> onClick) {
  // The line gets the suffix, so "Bgm" becomes "BgmLine"; the object returned is the child named
  // Switch, not this line.
  Object& line = sheet.Child(std::move(name) + "Line");
  RectTransform::Of(line).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 120});
  line.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Label& words = ingame_parts::Words(line, "Caption", std::move(caption), UiTheme::Type::kBody, {0, 0.5f}, {480, 96},
                                     {Space::kLarge, 0});
  words.horizontal = Label::Align::Start;
  Object& button = line.Child("Switch");
  RectTransform::Of(button).Anchor({1, 0.5f}, {240, Space::kTouch}, {-Space::kMedium, 0});
  // The image is invisible but covers the whole 240 width, so a click also counts in the gap of 24
  // between the icon (72) and the toggle (144).
  button.Add<Image>().color = platform::Color::Clear();
  button.Add<Button>().onClick.Add(std::move(onClick));
  // The order of this list decides the child indices: On must stay first and Off second, or the
  // looks would be swapped.
  for (auto [look, art, icon] :
       {std::tuple{"On", UiTheme::Art::kToggleOn, iconOn}, std::tuple{"Off", UiTheme::Art::kToggleOff, iconOff}}) {
    Object& face = button.Child(look);
    RectTransform::Of(face).Stretch();
    Image& toggle = ui::Picture(face, "Toggle", art, {144, 80});
    RectTransform::Of(toggle.Owner()).Anchor({1, 0.5f}, {144, 80});
    ui::Picture(face, "Icon", icon, {72, 72}).Rect().Anchor({0, 0.5f}, {72, 72});
  }
  // Both looks fill the same place, so just one may be active; the switch starts with the on look.
  button.ChildAt(1).SetActive(false);
  return button;
}
}  // namespace

UI_SettingMainGame& BuildSettingMainGame(Object& canvas, IngameHost& host) {
  using ingame_parts::Words;
  Object& screen = ui::Screen(canvas, "UI_SettingMainGame");
  auto& settings = screen.Add<UI_SettingMainGame>();
  settings.host = Ref<IngameHost>(&host);
  Ref<UI_SettingMainGame> self(settings);

  Image& shade = ui::Shade(screen, "IgnorePanel");
  settings.IgnorePanel = shade.Owner();
  Object& sheet = ui::Sheet(screen, "Panel", Words(host, IngameText::SettingsTitle));
  settings.all_SettingMainGame = sheet;
  // The component keeps the switch object itself, through which it can reach the two looks by
  // index.
  settings.btn_Sound_Bgm = SoundSwitch(sheet, "Bgm", Words(host, IngameText::Music), "icon_music_on", "icon_music_off",
                                       [self] { self->Change_Set_Sound_Bgm(); });
  settings.btn_Sound_Effect = SoundSwitch(sheet, "Effect", Words(host, IngameText::SoundEffects), "icon_sound_on",
                                          "icon_sound_off", [self] { self->Change_Set_Sound_Effect(); });
  // The pause screen's gold button stays the main action beneath: closing is a plain one.
  ui::SecondaryButton(sheet, "Close", Words(host, IngameText::Close), [self] { self->ClickButton_Close(); });

  // The shade and the sheet are siblings under the screen, so both are switched off.
  shade.Owner().SetActive(false);
  sheet.SetActive(false);
  return settings;
}

}  // namespace ember
