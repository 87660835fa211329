// The widget kit: buttons, panels, cards, bars, tabs, toggles, sliders and the joystick. Every
// stretchable piece says where it may be sliced, and keeps its corners inside that border.
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

struct ButtonColours {
  const char* name;
  Colour top, bottom, base;
};

// A chunky button: a darker base that shows below the face, so that "pressed" can drop the face onto it.
Svg Button(const ButtonColours& c, bool pressed) {
  Svg svg(192, 96);
  svg.Rect(3, 3, 186, 90, 24, Paint::Inked(c.base));
  double top = pressed ? 14 : 6;
  double height = pressed ? 74 : 72;
  svg.Rect(6, top, 180, height, 21, Paint{svg.Vertical(top + 2, top + height, c.top, c.bottom)});
  svg.Rect(20, top + 6, 152, 8, 4, Paint::Flat(ink::kWhite, pressed ? 0.35 : 0.55));
  return svg;
}

void AddButtons(AssetSet& set) {
  const ButtonColours colours[] = {
      {"gold", Colour::Hex("#ffe066"), Colour::Hex("#ffb020"), Colour::Hex("#c9701a")},
      {"blue", Colour::Hex("#78acff"), ink::kBlue, Colour::Hex("#2a4fa0")},
      {"green", Colour::Hex("#76dc93"), ink::kGreen, Colour::Hex("#287443")},
      {"red", Colour::Hex("#f28a7f"), ink::kRed, Colour::Hex("#92282a")},
      {"grey", Colour::Hex("#c9c4d6"), Colour::Hex("#9a94ab"), Colour::Hex("#5f5972")},
  };
  for (const auto& c : colours) {
    set.Add("ui", fmt::format("button_{}", c.name), Button(c, false), Slice{28, 36, 28, 40});
    set.Add("ui", fmt::format("button_{}_pressed", c.name), Button(c, true), Slice{28, 36, 28, 40});
  }
  // A small round button for icons (pause, close, settings) in the corners of screens.
  Svg round(112, 112);
  round.Rect(4, 4, 104, 104, 32, Paint::Inked(Colour::Hex("#2a4fa0")));
  round.Rect(7, 7, 98, 88, 29, Paint{round.Vertical(8, 95, Colour::Hex("#78acff"), ink::kBlue)});
  round.Rect(20, 13, 72, 7, 3.5, Paint::Flat(ink::kWhite, 0.5));
  set.Add("ui", "button_round_blue", round);
}

void AddPanels(AssetSet& set) {
  // The dark panel that sits over the battle or the lobby.
  Svg panel(128, 128);
  panel.Rect(3, 3, 122, 122, 26, Paint::Inked(ink::kPanel));
  panel.Rect(10, 9, 108, 6, 3, Paint::Flat(ink::kWhite, 0.08));
  set.Add("ui", "panel", panel, Slice{32, 32, 32, 32});

  // A panel drawn with a drop so that it reads as a raised sheet.
  Svg raised(128, 128);
  raised.Rect(3, 9, 122, 116, 26, Paint::Flat(ink::kInk, 0.35));
  raised.Rect(3, 3, 122, 116, 26, Paint::Inked(ink::kPanel));
  raised.Rect(10, 9, 108, 6, 3, Paint::Flat(ink::kWhite, 0.08));
  set.Add("ui", "panel_raised", raised, Slice{32, 32, 32, 36});

  // Paper: the light sheet that holds body text.
  Svg paper(96, 96);
  paper.Rect(2, 2, 92, 92, 18, Paint::Flat(Colour::Hex("#e9dcc2")));
  paper.Rect(2, 2, 92, 86, 18, Paint{ink::kPaper.Str()});
  set.Add("ui", "sheet_paper", paper, Slice{22, 22, 22, 30});

  // A darker well for icons and lists inside panels.
  Svg well(96, 96);
  well.Rect(2, 2, 92, 92, 18, Paint::Inked(ink::kInk.Mix(ink::kPanel, 0.45), 4));
  well.Rect(8, 76, 80, 12, 6, Paint::Flat(ink::kWhite, 0.05));
  set.Add("ui", "slot_dark", well, Slice{24, 24, 24, 24});

  // The pop-up frame: a header band for the title, a paper body.
  Svg popup(256, 256);
  popup.Rect(4, 10, 248, 242, 32, Paint::Flat(ink::kInk, 0.35));
  popup.Rect(4, 4, 248, 242, 32, Paint::Inked(ink::kPanel));
  popup.Rect(4, 4, 248, 76, 32, Paint{popup.Vertical(6, 80, Colour::Hex("#4a3d7a"), Colour::Hex("#3a3064"))});
  popup.Rect(4, 56, 248, 24, 0, Paint{Colour::Hex("#3a3064").Str()});
  popup.Path("M4 80 H252", Paint::Line(ink::kInk, 4));
  popup.Rect(18, 92, 220, 140, 18, Paint{ink::kPaper.Str()});
  popup.Rect(22, 12, 212, 6, 3, Paint::Flat(ink::kWhite, 0.15));
  set.Add("ui", "popup_frame", popup, Slice{40, 112, 40, 44});

  // A ribbon under a screen title.
  Svg ribbon(256, 96);
  ribbon.Path("M4 30 H36 V78 H4 L18 54 Z M252 30 H220 V78 H252 L238 54 Z", Paint::Inked(Colour::Hex("#b8862a")));
  ribbon.Rect(24, 14, 208, 60, 14, Paint::Inked(ink::kGold));
  ribbon.Rect(24, 58, 208, 16, 8, Paint::Flat(Colour::Hex("#e0a52a")));
  ribbon.Rect(36, 20, 184, 6, 3, Paint::Flat(ink::kWhite, 0.5));
  set.Add("ui", "ribbon_gold", ribbon, Slice{48, 30, 48, 38});
}

void AddCards(AssetSet& set) {
  // Level-up cards: blue for a weapon, green for an item, purple for what is rare, gold for the gold filler; an inner
  // dark slot for the icon and a paper box for the words are drawn by the engine from slot_dark and sheet_paper.
  const std::pair<const char*, Colour> kinds[] = {
      {"blue", ink::kBlue}, {"green", ink::kGreen}, {"purple", ink::kPurple}, {"gold", ink::kGold}};
  for (const auto& [name, colour] : kinds) {
    Svg card(256, 128);
    card.Rect(4, 10, 248, 114, 26, Paint::Flat(ink::kInk, 0.35));
    card.Rect(4, 4, 248, 116, 26, Paint::Inked(colour.Shade(0.3)));
    card.Rect(8, 7, 240, 104, 22, Paint{card.Vertical(8, 110, colour.Light(0.15), colour)});
    card.Rect(22, 12, 212, 6, 3, Paint::Flat(ink::kWhite, 0.35));
    set.Add("ui", fmt::format("card_{}", name), card, Slice{32, 32, 32, 40});
  }
  // The pips that show a card's level, filled and empty.
  Svg pip(32, 32);
  pip.Circle(16, 16, 11, Paint::Inked(ink::kGold, 3));
  pip.Circle(13, 13, 4, Paint::Flat(ink::kWhite, 0.6));
  set.Add("ui", "pip_on", pip);
  Svg off(32, 32);
  off.Circle(16, 16, 11, Paint::Inked(ink::kInk.Mix(ink::kPanel, 0.5), 3));
  set.Add("ui", "pip_off", off);
}

void AddBars(AssetSet& set) {
  Svg back(128, 40);
  back.Rect(2, 2, 124, 36, 16, Paint::Inked(ink::kInk.Mix(ink::kPanel, 0.4), 4));
  set.Add("ui", "bar_back", back, Slice{20, 18, 20, 18});
  const std::pair<const char*, Colour> fills[] = {
      {"gem", ink::kGem}, {"green", ink::kGreen}, {"gold", ink::kGold}, {"red", ink::kRed}};
  for (const auto& [name, colour] : fills) {
    Svg fill(128, 32);
    fill.Rect(0, 0, 128, 32, 12, Paint{fill.Vertical(0, 32, colour.Light(0.25), colour.Shade(0.12))});
    fill.Rect(10, 5, 108, 6, 3, Paint::Flat(ink::kWhite, 0.5));
    set.Add("ui", fmt::format("bar_fill_{}", name), fill, Slice{16, 14, 16, 14});
  }
  // The loading bar on the title: a wider frame with an ember fill.
  Svg loadBack(512, 56);
  loadBack.Rect(3, 3, 506, 50, 22, Paint::Inked(ink::kInk.Mix(ink::kPanel, 0.3), 5));
  set.Add("ui", "loading_back", loadBack, Slice{28, 26, 28, 26});
  Svg loadFill(512, 40);
  loadFill.Rect(0, 0, 512, 40, 16, Paint{loadFill.Vertical(0, 40, Colour::Hex("#ffe27a"), Colour::Hex("#ff8a1f"))});
  loadFill.Rect(14, 6, 484, 7, 3.5, Paint::Flat(ink::kWhite, 0.55));
  set.Add("ui", "loading_fill", loadFill, Slice{20, 18, 20, 18});
}

void AddControls(AssetSet& set) {
  // Tabs for the lobby's sheets: the chosen one stands taller and in gold.
  for (bool on : {true, false}) {
    Svg tab(160, 88);
    Colour face = on ? ink::kGold : Colour::Hex("#4a3d7a");
    double top = on ? 4 : 16;
    tab.Path(fmt::format("M4 86 V{0} Q4 {1} 28 {1} H132 Q156 {1} 156 {0} V86", top + 24, top),
             Paint::Inked(face.Shade(0.25)));
    tab.Path(fmt::format("M8 82 V{0} Q8 {1} 30 {1} H130 Q152 {1} 152 {0} V82 Z", top + 26, top + 4),
             Paint{tab.Vertical(top + 4, 82, face.Light(0.2), face)});
    tab.Rect(28, top + 9, 104, 6, 3, Paint::Flat(ink::kWhite, on ? 0.5 : 0.15));
    set.Add("ui", on ? "tab_on" : "tab_off", tab, Slice{32, 32, 32, 8});
  }
  // The on/off switch.
  for (bool on : {true, false}) {
    Svg toggle(128, 72);
    toggle.Rect(4, 8, 120, 56, 28, Paint::Inked(on ? ink::kGreen : Colour::Hex("#5f5972")));
    toggle.Rect(14, 14, 60, 6, 3, Paint::Flat(ink::kWhite, 0.3));
    double knob = on ? 92 : 36;
    toggle.Circle(knob, 36, 24, Paint::Inked(ink::kPaper));
    toggle.Path(fmt::format("M{} 50 Q{} 58 {} 50", knob - 14, knob, knob + 14), Paint::Line(Colour::Hex("#d8ccb2"), 4));
    set.Add("ui", on ? "toggle_on" : "toggle_off", toggle);
  }
  Svg track(128, 28);
  track.Rect(2, 2, 124, 24, 10, Paint::Inked(ink::kInk.Mix(ink::kPanel, 0.4), 4));
  set.Add("ui", "slider_track", track, Slice{14, 12, 14, 12});
  Svg fill(128, 24);
  fill.Rect(0, 0, 128, 24, 10, Paint{fill.Vertical(0, 24, ink::kGold.Light(0.2), Colour::Hex("#ffa020"))});
  set.Add("ui", "slider_fill", fill, Slice{12, 11, 12, 11});
  Svg knob(64, 64);
  knob.Circle(32, 34, 26, Paint::Flat(ink::kInk, 0.3));
  knob.Circle(32, 30, 26, Paint::Inked(ink::kPaper));
  knob.Circle(32, 30, 12, Paint::Flat(ink::kGold));
  knob.Path("M18 20 Q24 12 34 12", Paint::Line(ink::kWhite, 4));
  set.Add("ui", "slider_knob", knob);

  // The joystick: a faint ring where the thumb landed, and the handle that follows it.
  Svg base(256, 256);
  base.Circle(128, 128, 122, Paint{ink::kInk.Str(), "", 0, 0.28});
  base.Circle(128, 128, 118, Paint{"none", ink::kWhite.Str(), 6, 0.35});
  for (int i = 0; i < 4; ++i) {
    base.Open(fmt::format("rotate({} 128 128)", i * 90));
    base.Path("M128 22 L140 36 H116 Z", Paint::Flat(ink::kWhite, 0.45));
    base.Close();
  }
  set.Add("ui", "joystick_base", base);
  Svg handle(128, 128);
  handle.Circle(64, 68, 52, Paint::Flat(ink::kInk, 0.3));
  handle.Circle(64, 62, 52, Paint{handle.Radial(52, 48, 60, ink::kWhite, Colour::Hex("#d7d2e6"))});
  handle.Circle(64, 62, 52, Paint::Line(ink::kInk, 4, 0.6));
  handle.Path("M34 42 Q44 26 62 24", Paint::Line(ink::kWhite, 6));
  set.Add("ui", "joystick_handle", handle);

  // The circle that shows how far a hero reaches for pick-ups.
  Svg reach(256, 256);
  reach.Circle(128, 128, 124, Paint{ink::kGem.Light(0.6).Str(), ink::kGem.Light(0.5).Str(), 4, 0.28});
  set.Add("ui", "range_circle", reach);

  // A red warning marker that shows where a boss's strike will land before it does.
  Svg warn(256, 256);
  warn.Circle(128, 128, 124, Paint{warn.Radial(128, 128, 124, ink::kRed, ink::kRed, 0.12, 0.42)});
  warn.Circle(128, 128, 122, Paint{"none", Colour::Hex("#ff6a4d").Str(), 6, 0.9});
  set.Add("ui", "danger_circle", warn);

  // Rays that turn slowly behind a win, a reward or a new hero.
  Svg rays(512, 512);
  std::string d;
  for (int i = 0; i < 16; ++i) {
    double a0 = i * std::numbers::pi / 8, a1 = a0 + std::numbers::pi / 16;
    d += fmt::format("M256 256 L{:.1f} {:.1f} L{:.1f} {:.1f} Z ", 256 + 256 * std::cos(a0), 256 + 256 * std::sin(a0),
                     256 + 256 * std::cos(a1), 256 + 256 * std::sin(a1));
  }
  rays.Path(d, Paint{rays.Radial(256, 256, 256, Colour::Hex("#fff2b0"), ink::kGold, 0.9, 0)});
  rays.Circle(256, 256, 120, Paint{rays.Radial(256, 256, 120, Colour::Hex("#fff6d0"), ink::kGold, 0.8, 0)});
  set.Add("ui", "burst_rays", rays);

  // An unread badge.
  Svg badge(48, 48);
  badge.Circle(24, 24, 19, Paint::Inked(ink::kRed, 4));
  badge.Path("M16 16 Q20 11 27 11", Paint::Line(ink::kWhite, 3, 0.6));
  set.Add("ui", "badge_red", badge);
}

}  // namespace

void AddUiKit(AssetSet& set) {
  AddButtons(set);
  AddPanels(set);
  AddCards(set);
  AddBars(set);
  AddControls(set);
}

}  // namespace artgen
