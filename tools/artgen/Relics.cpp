// Relics, runes and the recruiting art. Relics are lasting treasures, each one object of its own on a
// 128 px canvas with the icons' 6 px outline; runes are carved stones, one glyph and one colour each;
// the recruiting screen draws from three cards under a running highlight, and the daily wheel turns.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

constexpr double kLine = 6;
Paint Ink(Colour c) { return Paint::Inked(c, kLine); }
Paint Shine(double w = 5) { return Paint::Line(ink::kWhite, w, 0.7); }
Colour Hex(const char* h) { return Colour::Hex(h); }
const Colour kBrass = Hex("#d8a43a"), kSilver = Hex("#c8d0e0"), kBone = Hex("#f0e6cc"), kWood = Hex("#a86a3a");

std::string Star(double cx, double cy, int points, double outer, double inner, double turn = -M_PI / 2) {
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    double a = turn + i * M_PI / points, r = i % 2 == 0 ? outer : inner;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

void Chain(Svg& s, const char* d) {
  s.Path(d, Paint::Line(ink::kInk, 9));
  s.Path(d, Paint::Line(kBrass, 4));
}

using Draw = std::function<void(Svg&)>;

const std::vector<std::pair<const char*, Draw>>& Relics() {
  static const std::vector<std::pair<const char*, Draw>> relics = {
      {"sun_amulet",
       [](Svg& s) {
         Chain(s, "M30 10 Q64 60 98 10");
         s.Path(Star(64, 74, 12, 44, 30), Ink(ink::kGold));
         s.Circle(64, 74, 20, Ink(Hex("#ff8a2a")));
         s.Path("M54 66 Q58 60 66 58", Shine());
       }},
      {"ruby_ring",
       [](Svg& s) {
         s.Ellipse(64, 84, 36, 30, Paint::Line(ink::kInk, 18));
         s.Ellipse(64, 84, 36, 30, Paint::Line(kBrass, 9));
         s.Path("M44 40 L64 20 L84 40 L64 64 Z", Ink(ink::kRed));
         s.Path("M44 40 L64 20 L64 64 Z", Paint::Flat(ink::kRed.Light(0.35)));
         s.Path("M44 40 L64 20 L84 40 L64 64 Z", Paint::Line(ink::kInk, kLine));
       }},
      {"storm_tome",
       [](Svg& s) {
         s.Rect(20, 20, 88, 92, 8, Ink(ink::kBlue.Shade(0.2)));
         s.Rect(96, 24, 10, 84, 3, Paint::Flat(ink::kPaper));
         s.Path("M66 32 L46 68 H62 L54 98 L82 58 H66 L76 32 Z", Paint::Inked(Hex("#fff07a"), 4));
         s.Path("M20 20 H108", Paint::Line(ink::kInk, kLine));
       }},
      {"moon_gem",
       [](Svg& s) {
         s.Path("M76 14 Q30 18 28 64 Q30 110 78 114 Q44 96 44 64 Q44 32 76 14 Z", Ink(kSilver));
         s.Path("M64 40 L92 52 L92 78 L64 90 L36 78 L36 52 Z", Ink(ink::kGem));
         s.Path("M64 40 L92 52 L64 64 L36 52 Z", Paint::Flat(ink::kGem.Light(0.45)));
         s.Path("M64 40 L92 52 L92 78 L64 90 L36 78 L36 52 Z", Paint::Line(ink::kInk, 4));
       }},
      {"war_horn",
       [](Svg& s) {
         s.Path("M14 96 Q30 40 90 26 L108 16 Q116 40 102 52 Q60 60 40 106 Z", Ink(kBone));
         s.Path("M40 106 Q60 60 102 52 Q104 56 98 60 Q64 70 48 110 Z", Paint::Flat(kBone.Shade(0.2)));
         s.Path("M52 50 L64 76 M72 38 L80 62", Paint::Line(kBrass, 6));
         s.Ellipse(24, 104, 16, 10, Ink(kBrass));
       }},
      {"bone_dice",
       [](Svg& s) {
         s.Open("rotate(-12 64 64)");
         s.Rect(24, 28, 72, 72, 14, Ink(kBone));
         s.Path("M26 84 Q60 100 94 84 V86 Q94 98 82 98 H38 Q26 98 26 86 Z", Paint::Flat(kBone.Shade(0.18)));
         for (auto [x, y] : {std::pair{44.0, 48.0}, {64.0, 64.0}, {84.0, 80.0}, {84.0, 48.0}, {44.0, 80.0}}) {
           s.Circle(x, y, 6, Paint::Flat(ink::kRed));
         }
         s.Close();
       }},
      {"iron_key",
       [](Svg& s) {
         s.Circle(36, 40, 24, Paint::Line(ink::kInk, 18));
         s.Circle(36, 40, 24, Paint::Line(Hex("#8a8aa0"), 8));
         s.Path("M52 56 L106 110", Paint::Line(ink::kInk, 18));
         s.Path("M52 56 L106 110", Paint::Line(Hex("#8a8aa0"), 8));
         s.Path("M88 92 l-14 14 M100 104 l-12 12", Paint::Line(ink::kInk, 12));
         s.Circle(36, 40, 8, Paint::Flat(ink::kGem));
       }},
      {"phoenix_plume",
       [](Svg& s) {
         s.Path("M24 114 Q30 60 64 30 Q90 10 116 12 Q112 44 88 66 Q60 94 24 114 Z", Ink(Hex("#ff8a2a")));
         s.Path("M24 114 Q60 94 88 66 Q112 44 116 12 Q96 64 24 114 Z", Paint::Flat(ink::kRed));
         s.Path("M40 86 Q70 60 108 22", Paint::Line(Hex("#fff07a"), 5));
         s.Path("M24 114 Q30 60 64 30 Q90 10 116 12 Q112 44 88 66 Q60 94 24 114 Z", Paint::Line(ink::kInk, kLine));
       }},
      {"silver_chalice",
       [](Svg& s) {
         s.Path("M26 20 H102 Q102 66 64 72 Q26 66 26 20 Z", Ink(kSilver));
         s.Path("M30 30 H98", Paint::Line(ink::kPurple, 8));
         s.Path("M58 72 V98 M70 72 V98", Paint::Line(ink::kInk, kLine));
         s.Rect(58, 72, 12, 26, 2, Paint::Flat(kSilver));
         s.Path("M32 112 Q64 92 96 112 Z", Ink(kSilver));
         s.Path("M40 36 Q44 56 58 62", Shine());
       }},
      {"compass",
       [](Svg& s) {
         s.Circle(64, 68, 46, Ink(kBrass));
         s.Circle(64, 68, 34, Ink(ink::kPaper));
         s.Path("M64 38 L72 68 L64 98 L56 68 Z", Paint::Inked(ink::kRed, 3));
         s.Path("M64 68 L72 68 L64 98 L56 68 Z", Paint::Flat(ink::kSteel));
         s.Circle(64, 16, 8, Ink(kBrass));
       }},
      {"crystal_orb",
       [](Svg& s) {
         s.Path("M30 116 L40 92 H88 L98 116 Z", Ink(kWood));
         s.Circle(64, 56, 40,
                  Paint{s.Radial(56, 46, 44, ink::kWhite, ink::kPurple.Light(0.2)), ink::kInk.Str(), kLine});
         s.Path("M44 40 Q50 28 64 26", Shine(6));
         s.Path(Star(70, 62, 4, 12, 4), Paint::Flat(ink::kWhite));
       }},
      {"lucky_coin",
       [](Svg& s) {
         s.Circle(64, 64, 48, Ink(ink::kGreen.Mix(kBrass, 0.5)));
         s.Circle(64, 64, 34, Paint::Line(ink::kInk, 4));
         s.Rect(54, 54, 20, 20, 2, Paint::Inked(ink::kPaper, 4));
         s.Path("M30 46 Q36 32 50 26", Shine());
       }},
      {"dragon_scale",
       [](Svg& s) {
         s.Path("M64 10 Q110 30 108 70 Q100 106 64 118 Q28 106 20 70 Q18 30 64 10 Z",
                Ink(ink::kRed.Mix(Hex("#ff8a2a"), 0.3)));
         s.Path("M64 10 Q110 30 108 70 Q100 106 64 118 Z", Paint::Flat(ink::kRed.Shade(0.15)));
         s.Path("M40 46 Q64 60 88 46 M34 74 Q64 90 94 74", Paint::Line(ink::kRed.Shade(0.4), 4));
         s.Path("M64 10 Q110 30 108 70 Q100 106 64 118 Q28 106 20 70 Q18 30 64 10 Z", Paint::Line(ink::kInk, kLine));
         s.Path("M34 38 Q44 24 58 20", Shine());
       }},
      {"spirit_mask",
       [](Svg& s) {
         s.Path("M18 34 Q64 8 110 34 Q112 94 64 118 Q16 94 18 34 Z", Ink(ink::kPaper));
         s.Path("M64 18 V112", Paint::Line(ink::kRed, 4));
         s.Path("M32 54 Q44 44 56 56 Q44 64 32 54 Z M96 54 Q84 44 72 56 Q84 64 96 54 Z", Paint::Flat(ink::kInk));
         s.Path("M48 90 Q64 100 80 90", Paint::Line(ink::kInk, 5));
         s.Path("M26 40 L38 74 M102 40 L90 74", Paint::Line(ink::kBlue, 4));
       }},
      {"golden_apple",
       [](Svg& s) {
         s.Path("M64 34 Q90 18 108 40 Q120 70 100 100 Q84 118 64 108 Q44 118 28 100 Q8 70 20 40 Q38 18 64 34 Z",
                Ink(ink::kGold));
         s.Path("M64 108 Q84 118 100 100 Q120 70 108 40 Q112 80 64 108 Z", Paint::Flat(Hex("#e09a1c")));
         s.Path("M64 34 Q62 20 70 10", Paint::Line(ink::kInk, 6));
         s.Path("M70 22 Q86 6 100 16 Q86 28 70 22 Z", Paint::Inked(ink::kGreen, 4));
         s.Path("M30 56 Q34 42 46 38", Shine(6));
       }},
      {"rune_stone",
       [](Svg& s) {
         s.Path("M30 114 Q18 60 36 24 Q64 8 92 24 Q110 60 98 114 Z", Ink(Hex("#8a86a8")));
         s.Path("M80 20 Q110 60 98 114 H84 Q96 60 80 20 Z", Paint::Flat(Hex("#6a6688")));
         s.Path("M50 40 V92 M50 50 L76 40 M50 66 L74 78 L62 92", Paint::Line(ink::kGem, 6));
       }},
      {"star_scroll",
       [](Svg& s) {
         s.Rect(26, 24, 76, 82, 4, Ink(Hex("#2f3a6a")));
         s.Rect(18, 14, 92, 16, 8, Ink(ink::kPaper));
         s.Rect(18, 100, 92, 16, 8, Ink(ink::kPaper));
         s.Path("M40 50 L58 64 L80 46 L88 80", Paint::Line(ink::kGold, 3));
         for (auto [x, y] : {std::pair{40.0, 50.0}, {58.0, 64.0}, {80.0, 46.0}, {88.0, 80.0}}) {
           s.Path(Star(x, y, 4, 7, 2.5), Paint::Flat(ink::kWhite));
         }
       }},
      {"ember_vial",
       [](Svg& s) {
         s.Rect(50, 10, 28, 16, 4, Ink(kWood));
         s.Path("M54 26 V44 Q24 56 26 86 Q30 116 64 116 Q98 116 102 86 Q104 56 74 44 V26 Z",
                Ink(ink::kPaper.Mix(ink::kGem, 0.2)));
         s.Path("M30 80 Q64 70 98 80 Q98 114 64 114 Q30 114 30 80 Z", Paint::Flat(Hex("#ff8a2a")));
         s.Path("M64 76 Q74 88 70 100 H58 Q54 88 64 76 Z", Paint::Flat(Hex("#fff07a")));
         s.Path("M54 26 V44 Q24 56 26 86 Q30 116 64 116 Q98 116 102 86 Q104 56 74 44 V26 Z",
                Paint::Line(ink::kInk, kLine));
       }},
      {"silver_bell",
       [](Svg& s) {
         s.Path("M64 10 V20", Paint::Line(ink::kInk, 8));
         s.Path("M28 96 Q32 58 40 40 Q50 20 64 20 Q78 20 88 40 Q96 58 100 96 Z", Ink(kSilver));
         s.Path("M76 24 Q92 40 100 96 H88 Q84 54 76 24 Z", Paint::Flat(kSilver.Shade()));
         s.Rect(18, 92, 92, 14, 7, Ink(kSilver.Shade(0.1)));
         s.Circle(64, 112, 9, Ink(kBrass));
         s.Path("M44 46 Q48 34 56 30", Shine());
       }},
      {"fang_necklace",
       [](Svg& s) {
         s.Path("M16 20 Q64 80 112 20", Paint::Line(ink::kInk, 7));
         s.Path("M16 20 Q64 80 112 20", Paint::Line(kWood, 3));
         for (auto [x, y, a] : {std::tuple{34.0, 44.0, 30.0}, {64.0, 54.0, 0.0}, {94.0, 44.0, -30.0}}) {
           s.Open(fmt::format("rotate({} {} {})", a, x, y));
           s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x - 10, y, x - 8, y + 34, x + 4, y + 50, x + 2,
                              y + 26, x + 10, y),
                  Ink(kBone));
           s.Close();
         }
       }},
      {"thorn_crown",
       [](Svg& s) {
         s.Ellipse(64, 82, 48, 22, Paint::Line(ink::kInk, 18));
         s.Ellipse(64, 82, 48, 22, Paint::Line(Hex("#5a7a3a"), 9));
         for (int i = 0; i < 7; ++i) {
           double x = 22 + i * 14, y = 70 + std::abs(3 - i) * 3;
           s.Path(fmt::format("M{} {} L{} {} L{} {} Z", x - 6, y, x, y - 26 + std::abs(3 - i) * 3, x + 6, y),
                  Paint::Inked(Hex("#7a9a4a"), 4));
         }
         s.Circle(40, 86, 6, Paint::Inked(ink::kRed, 3));
         s.Circle(88, 86, 6, Paint::Inked(ink::kRed, 3));
       }},
      {"sea_conch",
       [](Svg& s) {
         s.Path("M20 92 Q14 48 56 26 Q94 10 112 36 Q100 40 100 52 Q112 74 92 96 Q60 120 20 92 Z", Ink(Hex("#f2b8a0")));
         s.Path("M30 88 Q60 104 92 96 Q60 120 20 92 Z", Paint::Flat(Hex("#d88a7a")));
         s.Path("M40 80 Q36 54 60 44 Q80 40 86 56 M54 74 Q52 60 66 58", Paint::Line(Hex("#c86a6a"), 4));
         s.Path("M100 52 Q112 74 92 96 Q98 70 100 52 Z", Paint::Flat(Hex("#ffe0d0")));
       }},
      {"hand_mirror",
       [](Svg& s) {
         s.Path("M64 84 L64 120", Paint::Line(ink::kInk, 18));
         s.Path("M64 84 L64 120", Paint::Line(kBrass, 9));
         s.Ellipse(64, 50, 38, 42, Ink(kBrass));
         s.Ellipse(64, 50, 28, 32, Paint{s.Radial(56, 40, 36, ink::kWhite, ink::kGem), ink::kInk.Str(), 4});
         s.Path("M48 36 L62 26 M46 52 L70 30", Shine(5));
       }},
      {"glowcap_charm",
       [](Svg& s) {
         s.Rect(52, 64, 24, 48, 8, Ink(ink::kPaper));
         s.Path("M12 70 Q12 16 64 14 Q116 16 116 70 Q64 82 12 70 Z",
                Paint{s.Radial(64, 40, 60, Hex("#9affd0"), ink::kGreen), ink::kInk.Str(), kLine});
         for (auto [x, y, r] : {std::tuple{40.0, 44.0, 8.0}, {72.0, 30.0, 6.0}, {92.0, 52.0, 7.0}}) {
           s.Circle(x, y, r, Paint::Flat(ink::kWhite, 0.8));
         }
       }},
      {"owl_totem",
       [](Svg& s) {
         s.Rect(30, 20, 68, 96, 12, Ink(kWood));
         s.Path("M30 20 L42 4 L52 20 M98 20 L86 4 L76 20", Paint::Inked(kWood, kLine));
         s.Circle(48, 50, 14, Ink(ink::kGold));
         s.Circle(80, 50, 14, Ink(ink::kGold));
         s.Circle(48, 50, 5, Paint::Flat(ink::kInk));
         s.Circle(80, 50, 5, Paint::Flat(ink::kInk));
         s.Path("M58 66 L64 80 L70 66 Z", Paint::Inked(Hex("#ff8a2a"), 3));
         s.Path("M40 94 H88 M40 104 H88", Paint::Line(kWood.Shade(0.35), 4));
       }},
      {"hearth_ember",
       [](Svg& s) {
         s.Path("M20 100 Q64 84 108 100 L100 116 H28 Z", Ink(Hex("#6a6688")));
         s.Path("M64 14 Q90 44 92 68 Q92 96 64 98 Q36 96 36 68 Q38 44 64 14 Z", Ink(Hex("#ff8a2a")));
         s.Path("M64 46 Q78 64 76 78 Q74 92 64 92 Q54 92 52 78 Q50 64 64 46 Z", Paint::Flat(Hex("#fff07a")));
       }},
  };
  return relics;
}

// Runes: a carved stone with one glyph, one colour for what it strengthens.
struct Rune {
  const char* name;
  Colour colour;
  const char* glyph;
};

const std::vector<Rune>& Runes() {
  static const std::vector<Rune> runes = {
      {"attack", ink::kRed, "M40 88 L88 40 M72 40 H88 V56 M44 60 L68 84"},
      {"defense", ink::kBlue, "M64 34 L88 44 Q88 80 64 94 Q40 80 40 44 Z"},
      {"life", ink::kGreen, "M64 92 L40 66 Q30 50 44 42 Q56 36 64 50 Q72 36 84 42 Q98 50 88 66 Z"},
      {"speed", ink::kGem, "M36 44 L60 64 L36 84 M64 44 L88 64 L64 84"},
      {"critical", Hex("#ff8a2a"), "M64 32 L72 56 L96 64 L72 72 L64 96 L56 72 L32 64 L56 56 Z"},
      {"gold", ink::kGold, "M64 36 A28 28 0 1 0 64.1 36 M58 50 H70 M58 78 H70 M64 46 V82"},
      {"experience", ink::kPurple, "M64 34 L90 64 L64 94 L38 64 Z M64 48 V80"},
      {"cooldown", Hex("#7fe8ff"), "M64 34 A30 30 0 1 0 94 64 M64 46 V64 L78 72"},
      {"range", Hex("#f29aa8"), "M64 34 A30 30 0 1 0 64.1 34 M64 50 A14 14 0 1 0 64.1 50"},
  };
  return runes;
}

Svg RuneStone(const Rune& r, bool lit) {
  Svg s(128, 128);
  const Colour stone = lit ? Hex("#5a5478") : Hex("#4a4560");
  if (lit) s.Circle(64, 64, 60, Paint{s.Radial(64, 64, 60, r.colour, r.colour, 0.6, 0)});
  s.Path("M64 10 L110 36 V92 L64 118 L18 92 V36 Z", Ink(stone));
  s.Path("M64 10 L110 36 V92 L64 64 Z", Paint::Flat(stone.Light(0.12)));
  s.Path("M64 64 L110 92 L64 118 L18 92 Z", Paint::Flat(stone.Shade(0.2)));
  s.Path("M64 10 L110 36 V92 L64 118 L18 92 V36 Z", Paint::Line(ink::kInk, kLine));
  s.Path(r.glyph, Paint::Line(ink::kInk, 12));
  s.Path(r.glyph, Paint::Line(lit ? r.colour.Light(0.25) : r.colour.Mix(Hex("#4a4560"), 0.55), 6));
  return s;
}

Svg RuneSocket() {
  Svg s(128, 128);
  s.Path("M64 10 L110 36 V92 L64 118 L18 92 V36 Z", Paint{ink::kPanel.Shade(0.2).Str(), ink::kInk.Str(), kLine});
  s.Path("M64 24 L98 44 V84 L64 104 L30 84 V44 Z", Paint::Line(ink::kGrey, 3, 0.6));
  return s;
}

Svg RunePage() {
  Svg s(128, 128);
  s.Rect(20, 12, 88, 104, 10, Ink(Hex("#8a86a8")));
  s.Rect(30, 22, 68, 84, 6, Paint::Flat(Hex("#6a6688")));
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      s.Path(fmt::format("M{0} {1} l8 5 v10 l-8 5 l-8 -5 v-10 Z", 44 + j * 20, 30 + i * 24),
             Paint::Inked(i == 1 && j == 1 ? ink::kGem : Hex("#4a4560"), 3));
    }
  }
  return s;
}

// Recruiting: the cards' back, a frame for each tier, the running highlight, and the marks a card gets.
Svg CardBack() {
  Svg s(256, 352);
  s.Rect(6, 6, 244, 340, 24, Paint{s.Vertical(6, 346, ink::kPurple, ink::kPanel), ink::kInk.Str(), 8});
  s.Rect(26, 26, 204, 300, 14, Paint::Line(ink::kGold, 5));
  s.Path(Star(128, 176, 8, 60, 26), Paint::Inked(ink::kGold, 5));
  s.Circle(128, 176, 18, Paint::Flat(ink::kPaper));
  return s;
}

Svg TierFrame(Colour tier) {
  Svg s(256, 352);
  s.Rect(6, 6, 244, 340, 24, Paint{tier.Str(), ink::kInk.Str(), 8});
  s.Rect(24, 24, 208, 240, 14, Paint{ink::kPanel.Light(0.1).Str(), ink::kInk.Str(), 5});
  s.Rect(24, 280, 208, 50, 12, Paint::Inked(ink::kPaper, 5));
  s.Path("M14 40 Q16 16 40 14", Paint::Line(tier.Light(0.5), 6));
  return s;
}

Svg Highlight() {
  Svg s(288, 384);
  s.Rect(8, 8, 272, 368, 32, Paint::Line(ink::kGold, 12));
  s.Rect(8, 8, 272, 368, 32, Paint::Line(ink::kWhite, 4, 0.8));
  for (auto [x, y] : {std::pair{16.0, 16.0}, {272.0, 16.0}, {16.0, 368.0}, {272.0, 368.0}}) {
    s.Path(Star(x, y, 4, 16, 5), Paint::Flat(ink::kWhite));
  }
  return s;
}

Svg NewMark() {
  Svg s(64, 64);
  s.Path(Star(32, 32, 8, 30, 20), Paint::Inked(ink::kRed, 4));
  s.Path(Star(32, 32, 4, 12, 4), Paint::Flat(ink::kWhite));
  return s;
}

Svg GainedMark() {
  Svg s(64, 64);
  s.Circle(32, 32, 28, Paint::Inked(ink::kGreen, 4));
  s.Path("M18 32 L28 42 L46 22", Paint::Line(ink::kInk, 10));
  s.Path("M18 32 L28 42 L46 22", Paint::Line(ink::kPaper, 5));
  return s;
}

// What bursts from an opened chest: rays, sparkles and a flash, drawn behind the reward.
Svg ChestBurst() {
  Svg s(512, 512);
  s.Circle(256, 256, 250, Paint{s.Radial(256, 256, 250, ink::kWhite, ink::kGold, 0.95, 0)});
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8, b = a + 0.12;
    s.Path(fmt::format("M256 256 L{:.1f} {:.1f} L{:.1f} {:.1f} Z", 256 + 250 * std::cos(a), 256 + 250 * std::sin(a),
                       256 + 250 * std::cos(b), 256 + 250 * std::sin(b)),
           Paint::Flat(i % 2 == 0 ? ink::kGold : ink::kPaper, 0.55));
  }
  for (int i = 0; i < 10; ++i) {
    double a = i * 0.63 + 0.3, r = 120 + (i % 3) * 40;
    s.Path(Star(256 + r * std::cos(a), 256 + r * std::sin(a), 4, 16, 5), Paint::Flat(ink::kWhite));
  }
  s.Circle(256, 256, 70, Paint::Flat(ink::kWhite, 0.9));
  return s;
}

// The daily wheel: eight slices in the palette around a gold hub, and the pointer that stands above it.
Svg Wheel() {
  Svg s(512, 512);
  s.Circle(256, 262, 248, Paint::Flat(ink::kInk, 0.25));
  s.Circle(256, 256, 248, Paint::Inked(ink::kGold, 10));
  const Colour slices[] = {ink::kRed,   ink::kPaper, ink::kBlue,   ink::kPaper,
                           ink::kGreen, ink::kPaper, ink::kPurple, ink::kPaper};
  for (int i = 0; i < 8; ++i) {
    double a = -M_PI / 2 + i * M_PI / 4 - M_PI / 8, b = a + M_PI / 4, r = 220;
    s.Path(fmt::format("M256 256 L{:.1f} {:.1f} A{} {} 0 0 1 {:.1f} {:.1f} Z", 256 + r * std::cos(a),
                       256 + r * std::sin(a), r, r, 256 + r * std::cos(b), 256 + r * std::sin(b)),
           Paint::Inked(slices[i], 5));
  }
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    s.Circle(256 + 234 * std::cos(a), 256 + 234 * std::sin(a), 6, Paint::Flat(ink::kPaper));
  }
  s.Circle(256, 256, 44, Paint::Inked(ink::kGold, 8));
  s.Path(Star(256, 256, 5, 26, 11), Paint::Flat(Hex("#e09a1c")));
  return s;
}

Svg WheelPointer() {
  Svg s(128, 128);
  s.Path("M64 120 L24 40 Q20 10 64 8 Q108 10 104 40 Z", Paint::Inked(ink::kRed, kLine));
  s.Path("M40 36 Q44 20 60 18", Shine());
  s.Circle(64, 40, 14, Paint::Inked(ink::kGold, 4));
  return s;
}

}  // namespace

void AddRelics(AssetSet& set) {
  for (const auto& [name, draw] : Relics()) {
    Svg s(128, 128);
    draw(s);
    set.Add("relics", fmt::format("relic_{}", name), s);
  }
  for (const Rune& r : Runes()) {
    set.Add("runes", fmt::format("rune_{}", r.name), RuneStone(r, true));
    set.Add("runes", fmt::format("rune_{}_off", r.name), RuneStone(r, false));
  }
  set.Add("runes", "rune_socket", RuneSocket());
  set.Add("runes", "rune_page", RunePage());
  set.Add("recruit", "recruit_card_back", CardBack());
  const std::pair<const char*, Colour> tiers[] = {
      {"normal", ink::kGrey}, {"magic", ink::kBlue}, {"epic", ink::kPurple}, {"legend", ink::kGold}};
  for (const auto& [tier, colour] : tiers) set.Add("recruit", fmt::format("recruit_frame_{}", tier), TierFrame(colour));
  set.Add("recruit", "recruit_highlight", Highlight());
  set.Add("recruit", "recruit_new_mark", NewMark());
  set.Add("recruit", "recruit_gained_mark", GainedMark());
  set.Add("recruit", "chest_burst", ChestBurst());
  set.Add("recruit", "roulette_wheel", Wheel());
  set.Add("recruit", "roulette_pointer", WheelPointer());
}

}  // namespace artgen
