// The start-up art: the studio mark for the logo scene, the game's name drawn as shapes, the title
// background and the app icon.
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// Letters as centre lines on an 80 px high cell; they are stroked thick, so corners come out round.
struct Letter {
  double width;
  const char* line;
};

Letter Glyph(char c) {
  switch (c) {
    case 'E': return {42, "M42 0 H0 V80 H42 M0 40 H34"};
    case 'M': return {56, "M0 80 V0 L28 46 L56 0 V80"};
    case 'B': return {44, "M0 0 V80 H26 Q44 80 44 60 Q44 40 24 40 H0 M0 40 H22 Q40 40 40 20 Q40 0 22 0 H0"};
    case 'R': return {44, "M0 80 V0 H24 Q44 0 44 20 Q44 40 24 40 H0 M20 40 L44 80"};
    case 'G': return {46, "M44 14 Q38 0 22 0 Q0 0 0 40 Q0 80 24 80 Q46 80 46 56 V46 H28"};
    case 'U': return {44, "M0 0 V54 Q0 80 22 80 Q44 80 44 54 V0"};
    case 'A': return {48, "M0 80 L24 0 L48 80 M10 52 H38"};
    case 'D': return {46, "M0 0 V80 H16 Q46 80 46 40 Q46 0 16 0 Z"};
    default: throw std::invalid_argument(fmt::format("no letter {}", c));
  }
}

// A flame drawn with its bottom centre at (x, y), `h` high, its outline `line` wide on screen.
void Flame(Svg& s, double x, double y, double h, double line) {
  double k = h / 100;
  s.Open(fmt::format("translate({} {}) scale({})", x, y, k));
  s.Path(
      "M0 0 Q-40 0 -38 -36 Q-34 -56 -18 -62 Q-14 -46 -4 -40 Q-8 -76 6 -100 Q24 -84 22 -70 Q28 -64 34 -40 "
      "Q38 -28 40 -14 Q40 0 0 0 Z",
      Paint{s.Vertical(-100, 0, Colour::Hex("#ffd84a"), Colour::Hex("#f0602a")), ink::kInk.Str(), line / k});
  s.Path("M0 -6 Q-20 -6 -16 -26 Q-12 -38 -2 -48 Q4 -34 10 -32 Q18 -26 18 -14 Q16 -6 0 -6 Z",
         Paint::Flat(Colour::Hex("#fff2b0")));
  s.Close();
}

void Word(Svg& s, std::string_view word, double x, double y, double scale) {
  const double kGap = 30;
  // The gradient is read in each letter's own space, which spans 0..80 from top to bottom.
  std::string fill = s.Vertical(4, 80, Colour::Hex("#ffe680"), Colour::Hex("#ff8a1f"));
  // Three passes of the same centre lines: a drop, the ink outline, the fill, then a thin shine.
  auto pass = [&](double dy, const std::string& colour, double width, double opacity) {
    double px = 0;
    s.Open(fmt::format("translate(0 {})", dy));
    for (char c : word) {
      Letter g = Glyph(c);
      s.Open(fmt::format("translate({:.1f} {:.1f}) scale({})", x + px, y, scale));
      s.Path(g.line, Paint{"none", colour, width / scale, opacity});
      s.Close();
      px += (g.width + kGap) * scale;
    }
    s.Close();
  };
  pass(8, ink::kInk.Str(), 36 * scale, 0.45);
  pass(0, ink::kInk.Str(), 36 * scale, 1);
  pass(0, fill, 22 * scale, 1);
  pass(-5, ink::kWhite.Str(), 4 * scale, 0.5);
}

double WordWidth(std::string_view word, double scale) {
  double w = -30;
  for (char c : word) w += Glyph(c).width + 30;
  return w * scale;
}

Svg Logo() {
  Svg s(900, 320);
  const double scale = 1.05;
  double width = WordWidth("EMBERGUARD", scale);
  // A crossed-blade crest behind the name, then the flame above it.
  s.Path("M320 170 L580 60 M580 170 L320 60", Paint::Line(ink::kInk, 24));
  s.Path("M320 170 L580 60 M580 170 L320 60", Paint::Line(ink::kSteel, 10));
  Flame(s, 450, 168, 150, 7);
  s.Rect(20, 152, 860, 150, 48, Paint::Inked(ink::kPanel, 7));
  s.Rect(44, 160, 812, 10, 5, Paint::Flat(ink::kWhite, 0.1));
  Word(s, "EMBERGUARD", 450 - width / 2, 185, scale);
  return s;
}

Svg StudioMark() {
  Svg s(512, 512);
  s.Circle(256, 256, 200, Paint::Inked(ink::kPanel, 10));
  s.Circle(256, 256, 170, Paint::Line(ink::kGold, 8, 0.7));
  Flame(s, 256, 360, 230, 10);
  s.Path("M170 380 H342", Paint::Line(ink::kInk, 28));
  s.Path("M170 380 H342", Paint::Line(ink::kGold, 14));
  return s;
}

Svg TitleBackground() {
  Svg s(1080, 1920);
  s.Rect(0, 0, 1080, 1920, 0, Paint{s.Vertical(0, 1300, Colour::Hex("#1c1533"), Colour::Hex("#4a2f6e"))});
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 70; ++i) {
    double x = u(rng) * 1080, y = u(rng) * 1000;
    s.Circle(x, y, 2 + u(rng) * 3, Paint::Flat(ink::kPaper, 0.3 + u(rng) * 0.5));
  }
  s.Circle(760, 420, 280, Paint{s.Radial(760, 420, 280, Colour::Hex("#ffb35c"), Colour::Hex("#ffb35c"), 0.45, 0)});
  s.Circle(760, 420, 110, Paint::Flat(Colour::Hex("#ffe9b8")));
  // Hills, back to front, with a keep on the middle ridge.
  s.Path("M0 1180 Q200 1020 420 1100 Q640 1000 860 1080 Q980 1030 1080 1060 V1920 H0 Z",
         Paint::Flat(Colour::Hex("#3b2f66")));
  s.Path(
      "M640 1060 V900 H670 V870 H700 V900 H730 V870 H760 V900 H790 V1060 Z M690 1060 V1000 Q715 975 740 1000 V1060 Z",
      Paint::Flat(Colour::Hex("#2c2350")));
  s.Rect(708, 830, 14, 40, 0, Paint::Flat(Colour::Hex("#2c2350")));
  s.Path("M722 832 L760 842 L722 852 Z", Paint::Flat(ink::kRed.Shade(0.2)));
  s.Path("M0 1300 Q260 1160 540 1260 Q800 1160 1080 1240 V1920 H0 Z", Paint::Flat(Colour::Hex("#2f5a4a")));
  s.Path("M0 1480 Q300 1360 600 1450 Q860 1380 1080 1430 V1920 H0 Z", Paint::Flat(Colour::Hex("#3a7a52")));
  s.Path("M0 1680 Q360 1560 700 1660 Q900 1610 1080 1640 V1920 H0 Z", Paint::Flat(Colour::Hex("#4c9a5c")));
  for (int i = 0; i < 26; ++i) {
    double x = u(rng) * 1080, y = 1300 + u(rng) * 600;
    s.Circle(x, y, 3 + u(rng) * 4, Paint::Flat(Colour::Hex("#ffb35c"), 0.35 + u(rng) * 0.4));
  }
  s.Rect(0, 1720, 1080, 200, 0, Paint{s.Vertical(1720, 1920, ink::kInk, ink::kInk, 0, 0.5)});
  return s;
}

Svg AppIcon() {
  Svg s(512, 512);
  s.Rect(8, 8, 496, 496, 110, Paint{s.Vertical(8, 504, Colour::Hex("#4a3d7a"), ink::kPanel), ink::kInk.Str(), 14});
  s.Circle(256, 280, 170, Paint{s.Radial(256, 260, 190, Colour::Hex("#ff9a4a"), Colour::Hex("#ff6a2a"), 0.55, 0)});
  s.Path("M150 400 L362 120 M362 400 L150 120", Paint::Line(ink::kInk, 44));
  s.Path("M150 400 L362 120 M362 400 L150 120", Paint::Line(ink::kSteel, 20));
  Flame(s, 256, 430, 330, 14);
  return s;
}

}  // namespace

void AddTitle(AssetSet& set) {
  set.Add("title", "logo_emberguard", Logo());
  set.Add("title", "studio_mark", StudioMark());
  set.Add("title", "title_background", TitleBackground());
  set.Add("title", "app_icon", AppIcon());
}

}  // namespace artgen
