// Relics, runes and the recruiting art. Relics are the lasting treasures of the relics table, each one object of its
// own on a 128 px canvas with the icons' 6 px outline; runes are carved stones, one glyph and one colour each; the
// recruiting screen draws from three cards under a running highlight, and the daily wheel turns.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// The stroke is centred on its path, so 6 px puts 3 px outside each shape. A relic has to keep its
// outer edges at least that far from the border of the 128 px canvas.
constexpr double kLine = 6;
// The main shapes of relics and rune stones take this width. Small parts such as a compass needle
// or a bell's bolt call Paint::Inked with 3 or 4 instead, since a full outline would swallow them.
Paint Ink(Colour c) { return Paint::Inked(c, kLine); }
// A stroke with no fill, so it suits open curves; it goes on last, over the finished body.
Paint Shine(double w = 5) { return Paint::Line(ink::kWhite, w, 0.7); }
Colour Hex(const char* h) { return Colour::Hex(h); }
const Colour kBrass = Hex("#d8a43a"), kSilver = Hex("#c8d0e0"), kBone = Hex("#f0e6cc"), kWood = Hex("#a86a3a");

// Walks points * 2 corners at equal angles, switching between the outer and inner radius, and
// closes the path. With y pointing down, the default turn of -90 degrees puts the first tip
// straight up. Star(64, 74, 12, 44, 30) steps by 15 degrees and begins "M64.0 30.0 L71.8 45.0".
std::string Star(double cx, double cy, int points, double outer, double inner, double turn = -M_PI / 2) {
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    // Even corners are tips and odd ones notches, so the last corner is a notch and the closing Z
    // runs back to the first tip.
    double a = turn + i * M_PI / points, r = i % 2 == 0 ? outer : inner;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

// Strokes the same path twice, dark and wide, then brass and narrow. This leaves an edge of (9 -
// 4) / 2 = 2.5 px on both sides, which a single stroke can't give. The order matters: swapped, the
// ink would hide the brass.
void Chain(Svg& s, const char* d) {
  s.Path(d, Paint::Line(ink::kInk, 9));
  s.Path(d, Paint::Line(kBrass, 4));
}

using Draw = std::function<void(Svg&)>;

// The relics of the relics table, by its names, in its order (codes 1 to 30).
const std::vector<std::pair<const char*, Draw>>& Relics() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The drawers capture nothing and only add shapes to the Svg they get, in coordinates for
  // a 128 by 128 canvas. The name becomes part of the asset key, so renaming an entry renames its
  // picture.
  static const std::vector<std::pair<const char*, Draw>> relics = {
      {"cracked_idol",
       [](Svg& s) {
         const Colour stone = Hex("#b0a68a");
         s.Rect(30, 100, 68, 16, 4, Ink(stone.Shade(0.2)));
         s.Path("M38 100 Q30 60 40 40 Q50 14 64 14 Q78 14 88 40 Q98 60 90 100 Z", Ink(stone));
         s.Path("M76 20 Q98 50 90 100 H78 Q86 56 76 20 Z", Paint::Flat(stone.Shade()));
         s.Path("M48 50 h10 M70 50 h10 M56 74 Q64 80 72 74", Paint::Line(ink::kInk, 5));
         s.Path("M66 14 L60 36 L70 48 L62 66", Paint::Line(ink::kInk, 4));
         s.Circle(44, 86, 6, Paint::Flat(ink::kGem));
       }},
      {"ember_charm",
       [](Svg& s) {
         // The chain comes first so the sun covers its lowest point: the curve sags to y 35, and
         // the sun's top tip reaches y 30.
         Chain(s, "M30 10 Q64 60 98 10");
         s.Path(Star(64, 74, 12, 44, 30), Ink(ink::kGold));
         s.Circle(64, 74, 22, Ink(Hex("#ff8a2a")));
         s.Path("M64 58 Q76 72 72 82 Q70 90 64 90 Q58 90 56 82 Q52 72 64 58 Z", Paint::Flat(Hex("#fff07a")));
       }},
      {"fox_tooth",
       [](Svg& s) {
         s.Path("M14 16 Q64 60 114 16", Paint::Line(ink::kInk, 7));
         s.Path("M14 16 Q64 60 114 16", Paint::Line(ink::kRed, 3));
         s.Circle(40, 34, 7, Ink(ink::kGem));
         s.Circle(88, 34, 7, Ink(ink::kGem));
         s.Path("M48 40 Q50 84 70 118 Q74 80 82 40 Q64 48 48 40 Z", Ink(kBone));
         s.Path("M70 118 Q74 80 82 40 Q74 44 68 46 Q70 84 70 118 Z", Paint::Flat(kBone.Shade(0.2)));
       }},
      {"old_compass",
       [](Svg& s) {
         s.Circle(64, 68, 46, Ink(kBrass));
         s.Circle(64, 68, 34, Ink(ink::kPaper));
         // The needle is one inked diamond round 64, 68. The next path repeats its lower half in
         // steel, so only the upper half stays red.
         s.Path("M64 38 L72 68 L64 98 L56 68 Z", Paint::Inked(ink::kRed, 3));
         s.Path("M64 68 L72 68 L64 98 L56 68 Z", Paint::Flat(ink::kSteel));
         s.Circle(64, 16, 8, Ink(kBrass));
         s.Path("M30 50 L40 56 M96 86 L88 80", Paint::Line(kBrass.Shade(0.4), 3));
       }},
      {"iron_ring",
       [](Svg& s) {
         // Both ellipses are strokes without fill, so the finger hole stays clear. Widths 22 and
         // 12 leave 5 px of ink on the outer and the inner rim.
         s.Ellipse(64, 76, 40, 34, Paint::Line(ink::kInk, 22));
         s.Ellipse(64, 76, 40, 34, Paint::Line(Hex("#8a8aa0"), 12));
         s.Path("M34 60 Q44 48 60 44", Paint::Line(ink::kWhite, 4, 0.6));
         s.Rect(50, 30, 28, 20, 4, Ink(Hex("#6a6a80")));
         s.Circle(64, 40, 7, Paint::Flat(ink::kRed));
       }},
      {"feather_boots",
       [](Svg& s) {
         s.Path("M40 20 H80 V72 L106 84 Q114 90 110 104 H32 Q28 104 30 96 Z", Ink(Hex("#3fae62")));
         s.Path("M30 92 H112 V104 H30 Z", Paint::Flat(Hex("#2a7a44")));
         // The outline is drawn again because the flat sole runs along the boot's edge and covers
         // the inner half of the first stroke. Other relics whose shading follows the edge repeat
         // this step. The wings come after it, so the line does not cut through them.
         s.Path("M40 20 H80 V72 L106 84 Q114 90 110 104 H32 Q28 104 30 96 Z", Paint::Line(ink::kInk, kLine));
         s.Path("M40 40 Q14 30 8 8 Q26 18 30 12 Q34 26 42 26 Z M40 58 Q12 56 4 38 Q22 44 28 38 Q32 50 40 48 Z",
                Ink(ink::kPaper));
       }},
      {"lucky_coin",
       [](Svg& s) {
         s.Circle(64, 64, 48, Ink(ink::kGreen.Mix(kBrass, 0.5)));
         s.Circle(64, 64, 34, Paint::Line(ink::kInk, 4));
         // The square is painted on top of the coin, not cut out of it, so the ground behind the
         // icon does not show through.
         s.Rect(54, 54, 20, 20, 2, Paint::Inked(ink::kPaper, 4));
         s.Path("M30 46 Q36 32 50 26", Shine());
       }},
      {"sage_scroll",
       [](Svg& s) {
         s.Path("M24 30 H98 V104 H24 Z", Ink(ink::kPaper));
         s.Rect(16, 20, 16, 92, 8, Ink(kWood));
         s.Rect(92, 20, 16, 92, 8, Ink(kWood));
         s.Path("M40 44 H80 M40 58 H76 M40 72 H80", Paint::Line(Hex("#c9b48a"), 4));
         s.Circle(70, 92, 12, Ink(ink::kRed));
         s.Path(Star(70, 92, 5, 7, 3), Paint::Flat(ink::kRed.Shade(0.3)));
       }},
      {"hourglass",
       [](Svg& s) {
         // The parts are written upright and tilted together by 18 degrees about the canvas
         // centre. Anything drawn after Close is upright again.
         s.Open("rotate(18 64 64)");
         s.Path("M40 22 H88 Q88 56 68 64 Q88 72 88 106 H40 Q40 72 60 64 Q40 56 40 22 Z",
                Ink(ink::kPaper.Mix(ink::kGem, 0.3)));
         s.Path("M48 34 H80 Q78 48 64 58 Q50 48 48 34 Z M64 76 Q82 86 84 100 H44 Q46 86 64 76 Z",
                Paint::Flat(ink::kPurple.Light(0.2)));
         s.Path("M28 10 H100 L94 22 H34 Z M28 118 H100 L94 106 H34 Z", Ink(kBrass));
         // The posts run from y 22 to 106, just between the two brass caps. Ink at 10 under brass
         // at 4 leaves a 3 px edge.
         s.Path("M30 22 V106 M98 22 V106", Paint::Line(ink::kInk, 10));
         s.Path("M30 22 V106 M98 22 V106", Paint::Line(kBrass, 4));
         s.Close();
       }},
      {"lodestone",
       [](Svg& s) {
         s.Path("M20 84 Q14 50 40 34 Q64 22 90 36 Q116 54 106 88 Q90 112 58 108 Q28 106 20 84 Z", Ink(Hex("#4a4560")));
         s.Path("M24 90 Q60 110 104 90 Q90 112 58 108 Q28 106 24 90 Z", Paint::Flat(ink::kInk));
         s.Path("M40 48 Q52 38 66 38", Paint::Line(Hex("#8a86b8"), 5));
         // Only the first entry spells out std::pair. It fixes the type of the list, and the bare
         // braces after it are converted to that type; without it there would be nothing to deduce
         // from.
         for (auto [x, y] : {std::pair{20.0, 20.0}, {108.0, 18.0}, {116.0, 60.0}}) {
           s.Path(Star(x, y, 4, 10, 3), Paint::Flat(ink::kGem));
         }
         s.Path("M56 60 l10 10 m0 -10 l-10 10", Paint::Line(ink::kGem, 4));
       }},
      {"sun_dial",
       [](Svg& s) {
         s.Ellipse(64, 84, 52, 28, Ink(Hex("#c9c2d8")));
         s.Ellipse(64, 80, 40, 20, Ink(ink::kPaper));
         // Seven ticks from 180 to 360 degrees, both ends included, which is the far half of the
         // dial since y points down. Their radii, 30 by 15 and 38 by 19, keep the 2:1 flattening
         // of the 40 by 20 face. At i = 3 the tick runs from 64, 65 to 64, 61.
         for (int i = 0; i < 7; ++i) {
           double a = M_PI + i * M_PI / 6;
           s.Path(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", 64 + 30 * std::cos(a), 80 + 15 * std::sin(a),
                              64 + 38 * std::cos(a), 80 + 19 * std::sin(a)),
                  Paint::Line(ink::kInk, 3));
         }
         s.Path("M64 80 L64 26 L92 80 Z", Ink(kBrass));
         s.Path("M64 80 L30 92", Paint::Line(ink::kInk, 5, 0.4));
       }},
      {"swift_quiver",
       [](Svg& s) {
         // The arrows are drawn before the quiver, whose body starts at y 44 and so hides the
         // shaft ends at y 50.
         for (double x : {48.0, 64.0, 80.0}) {
           s.Path(fmt::format("M{} 50 V14", x), Paint::Line(ink::kInk, 8));
           s.Path(fmt::format("M{} 50 V14", x), Paint::Line(kWood.Light(0.2), 3));
           s.Path(fmt::format("M{} 20 l-8 -10 h16 Z", x), Paint::Inked(ink::kGem, 3));
         }
         s.Path("M36 44 H92 L84 118 H44 Z", Ink(Hex("#b0683a")));
         s.Path("M74 44 H92 L84 118 H72 Z", Paint::Flat(Hex("#7a4426")));
         s.Path("M38 60 H90 M40 96 H86", Paint::Line(ink::kGold, 5));
         s.Path("M20 70 Q36 64 44 74 M108 70 Q92 64 84 74", Paint::Line(ink::kPaper, 5));
       }},
      {"healing_moss",
       [](Svg& s) {
         s.Path("M18 102 Q14 70 38 60 Q50 38 72 44 Q100 44 108 74 Q118 100 96 108 Q60 116 18 102 Z", Ink(ink::kGreen));
         s.Path("M22 96 Q64 110 106 96 Q100 108 96 108 Q60 116 20 104 Z", Paint::Flat(ink::kGreen.Shade()));
         for (auto [x, y] : {std::pair{40.0, 74.0}, {66.0, 58.0}, {88.0, 78.0}, {58.0, 88.0}}) {
           s.Circle(x, y, 6, Paint::Flat(Hex("#aef07a")));
         }
         // The moss goes first so the cross stands on top of it; 14 px of ink under 6 px of paper
         // gives it a 4 px edge.
         s.Path("M64 40 V8 M50 24 H78", Paint::Line(ink::kInk, 14));
         s.Path("M64 40 V8 M50 24 H78", Paint::Line(ink::kPaper, 6));
       }},
      {"heart_stone",
       [](Svg& s) {
         Chain(s, "M34 8 Q64 34 94 8");
         // Held in a variable because the same outline is used twice: to fill the heart, and to
         // ink it again after the darker right half has covered part of the line.
         const char* heart = "M64 118 L22 72 Q10 54 22 38 Q36 24 52 32 L64 42 L76 32 Q92 24 106 38 Q118 54 106 72 Z";
         s.Path(heart, Ink(Hex("#f29aa8")));
         s.Path("M64 42 L76 32 Q92 24 106 38 Q118 54 106 72 L64 118 Z", Paint::Flat(Hex("#d86a88")));
         s.Path(heart, Paint::Line(ink::kInk, kLine));
         s.Path("M30 50 Q34 40 44 38", Shine());
         s.Ellipse(64, 34, 14, 8, Ink(kBrass));
       }},
      {"wind_orb",
       [](Svg& s) {
         s.Path("M30 116 L40 92 H88 L98 116 Z", Ink(kSilver));
         // The gradient's centre lies 8 px left of and 10 px above the ball's centre, which puts
         // the white spot at the upper left and makes the disc look round.
         s.Circle(64, 56, 40, Paint{s.Radial(56, 46, 44, ink::kWhite, ink::kGem.Light(0.2)), ink::kInk.Str(), kLine});
         s.Path("M36 52 Q52 36 72 46 Q84 54 76 62 Q66 66 62 58 M44 74 Q64 84 88 66", Paint::Line(ink::kWhite, 5));
       }},
      {"lion_crest",
       [](Svg& s) {
         // The notches at radius 42 must stay outside the face, whose outline ends at 34 + 3 = 37,
         // or the mane would break up into loose points.
         s.Path(Star(64, 64, 14, 54, 42), Ink(Hex("#e09a1c")));
         s.Circle(64, 64, 34, Ink(ink::kGold));
         s.Path("M50 56 h8 M70 56 h8", Paint::Line(ink::kInk, 5));
         s.Path("M56 70 L64 78 L72 70 Z", Paint::Flat(ink::kInk));
         s.Path("M54 86 Q64 92 74 86", Paint::Line(ink::kInk, 4));
         s.Path("M40 44 Q46 36 56 34", Shine());
       }},
      {"warden_shield",
       [](Svg& s) {
         s.Circle(64, 64, 52, Ink(ink::kBlue));
         // Steel at 8 px fully covers the 6 px outline of the disc on the same radius. The 3 px
         // ink line after it then splits the rim into two steel bands of 2.5 px each.
         s.Circle(64, 64, 52, Paint::Line(ink::kSteel, 8));
         s.Circle(64, 64, 52, Paint::Line(ink::kInk, 3));
         s.Path("M64 20 V108 M20 64 H108", Paint::Line(ink::kBlue.Shade(0.3), 5));
         s.Circle(64, 64, 16, Ink(ink::kSteel));
         s.Path("M32 40 Q40 28 54 24", Shine());
       }},
      {"phoenix_plume",
       [](Svg& s) {
         s.Path("M24 114 Q30 60 64 30 Q90 10 116 12 Q112 44 88 66 Q60 94 24 114 Z", Ink(Hex("#ff8a2a")));
         s.Path("M24 114 Q60 94 88 66 Q112 44 116 12 Q96 64 24 114 Z", Paint::Flat(ink::kRed));
         s.Path("M40 86 Q70 60 108 22", Paint::Line(Hex("#fff07a"), 5));
         s.Path("M24 114 Q30 60 64 30 Q90 10 116 12 Q112 44 88 66 Q60 94 24 114 Z", Paint::Line(ink::kInk, kLine));
       }},
      {"raven_eye",
       [](Svg& s) {
         // Five feathers fan out from -60 to 60 degrees in steps of 30. Each is drawn upright in
         // its own group, closed within the loop so that one rotation does not add to the next.
         // The eye drawn later covers the spot where they meet.
         for (int i = 0; i < 5; ++i) {
           s.Open(fmt::format("rotate({} 64 64)", -60 + i * 30));
           s.Path("M64 64 Q56 34 64 8 Q72 34 64 64 Z", Ink(Hex("#3a3456")));
           s.Close();
         }
         s.Path("M16 70 Q64 30 112 70 Q64 110 16 70 Z", Ink(ink::kPaper));
         s.Circle(64, 70, 18, Paint::Flat(ink::kPurple));
         s.Circle(64, 70, 9, Paint::Flat(ink::kInk));
         s.Circle(58, 64, 4, Paint::Flat(ink::kWhite));
       }},
      {"storm_bell",
       [](Svg& s) {
         s.Path("M64 10 V20", Paint::Line(ink::kInk, 8));
         s.Path("M28 96 Q32 58 40 40 Q50 20 64 20 Q78 20 88 40 Q96 58 100 96 Z", Ink(kSilver));
         s.Path("M76 24 Q92 40 100 96 H88 Q84 54 76 24 Z", Paint::Flat(kSilver.Shade()));
         s.Path("M66 34 L52 62 H64 L58 84 L78 54 H66 L72 34 Z", Paint::Inked(Hex("#fff07a"), 3));
         s.Rect(18, 92, 92, 14, 7, Ink(kSilver.Shade(0.1)));
         s.Circle(64, 112, 9, Ink(kBrass));
       }},
      {"golden_fleece",
       [](Svg& s) {
         for (auto [x, y, r] : {std::tuple{34.0, 72.0, 20.0},
                                {58.0, 56.0, 22.0},
                                {86.0, 60.0, 22.0},
                                {98.0, 84.0, 18.0},
                                {64.0, 86.0, 24.0},
                                {36.0, 94.0, 16.0}}) {
           s.Circle(x, y, r, Ink(ink::kGold));
         }
         // The second pass uses the same centres with radii 4 px smaller, and paints over the
         // outlines that cross inside the fleece. A circle of 20 has ink from 17 to 23, so its
         // cover of 16 leaves its own rim whole. All covers must follow all the outlined circles,
         // and the two lists must be changed together.
         for (auto [x, y, r] : {std::tuple{34.0, 72.0, 16.0},
                                {58.0, 56.0, 18.0},
                                {86.0, 60.0, 18.0},
                                {98.0, 84.0, 14.0},
                                {64.0, 86.0, 20.0},
                                {36.0, 94.0, 12.0}}) {
           s.Circle(x, y, r, Paint::Flat(ink::kGold));
         }
         s.Path("M48 50 Q54 42 64 42 M76 52 Q84 46 94 50", Paint::Line(ink::kWhite, 4, 0.8));
         s.Path("M56 86 q8 -8 16 0", Paint::Line(Hex("#e09a1c"), 4));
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
      {"moon_tear",
       [](Svg& s) {
         s.Path("M76 10 Q28 14 26 60 Q28 106 76 110 Q42 92 42 60 Q42 28 76 10 Z", Ink(kSilver));
         s.Path("M72 36 Q96 66 94 84 Q92 104 72 104 Q52 104 50 84 Q50 66 72 36 Z", Ink(ink::kGem));
         s.Path("M58 82 Q60 70 68 62", Paint::Line(ink::kWhite, 4));
       }},
      {"star_map",
       [](Svg& s) {
         s.Rect(26, 24, 76, 82, 4, Ink(Hex("#2f3a6a")));
         s.Rect(18, 14, 92, 16, 8, Ink(ink::kPaper));
         s.Rect(18, 100, 92, 16, 8, Ink(ink::kPaper));
         s.Path("M40 50 L58 64 L80 46 L88 80", Paint::Line(ink::kGold, 3));
         // The stars sit on the four corners of the gold line above, so a moved corner needs its
         // star moved too.
         for (auto [x, y] : {std::pair{40.0, 50.0}, {58.0, 64.0}, {80.0, 46.0}, {88.0, 80.0}}) {
           s.Path(Star(x, y, 4, 7, 2.5), Paint::Flat(ink::kWhite));
         }
       }},
      {"titan_belt",
       [](Svg& s) {
         s.Path("M6 50 Q64 70 122 50 V82 Q64 102 6 82 Z", Ink(Hex("#8a5a3a")));
         s.Path("M6 74 Q64 94 122 74 V82 Q64 102 6 82 Z", Paint::Flat(Hex("#5a3a2a")));
         s.Rect(40, 40, 48, 52, 8, Ink(kBrass));
         s.Rect(52, 52, 24, 28, 4, Paint::Inked(Hex("#8a5a3a"), 4));
         s.Path("M64 52 V80", Paint::Line(ink::kSteel, 5));
       }},
      {"oracle_bone",
       [](Svg& s) {
         s.Open("rotate(-30 64 64)");
         s.Rect(22, 50, 84, 28, 12, Ink(kBone));
         for (double x : {20.0, 108.0}) {
           s.Circle(x, 50, 12, Ink(kBone));
           s.Circle(x, 78, 12, Ink(kBone));
         }
         // A flat bar in the bone's colour hides the outlines where shaft and knobs overlap, so
         // they read as one piece. It has to come after the knobs and before the red signs.
         s.Rect(22, 52, 84, 24, 10, Paint::Flat(kBone));
         s.Path("M40 58 v12 M48 58 l6 12 M64 58 v12 M60 64 h8 M78 58 l-6 6 l6 6 M88 58 v12", Paint::Line(ink::kRed, 3));
         s.Close();
       }},
      {"void_prism",
       [](Svg& s) {
         // The rays end inside the triangle and are drawn before it, so the prism hides their ends
         // and they seem to meet its faces exactly.
         s.Path("M8 76 L40 70", Paint::Line(ink::kWhite, 6));
         s.Path("M84 74 L122 56 M86 80 L122 80 M84 86 L122 104", Paint::Line(ink::kGem, 5));
         s.Path("M64 14 L106 104 H22 Z", Ink(ink::kPurple.Shade(0.3)));
         s.Path("M64 14 L106 104 H64 Z", Paint::Flat(ink::kInk.Mix(ink::kPurple, 0.4)));
         s.Path("M56 40 L36 88", Paint::Line(ink::kPurple.Light(0.5), 4));
         s.Path("M64 14 L106 104 H22 Z", Paint::Line(ink::kInk, kLine));
       }},
      {"crown_of_ash",
       [](Svg& s) {
         const Colour ash = Hex("#6a6670");
         s.Path("M18 100 V44 L40 70 L64 30 L88 70 L110 44 V100 Z", Ink(ash));
         s.Path("M18 86 H110 V100 H18 Z", Paint::Flat(ash.Shade()));
         s.Path("M30 60 L40 80 M80 50 L74 74", Paint::Line(ink::kInk, 3));
         // The embers are centred on the crown's three peaks, and their coordinates repeat those
         // of the crown's path.
         for (auto [x, y] : {std::pair{18.0, 44.0}, {64.0, 30.0}, {110.0, 44.0}}) {
           s.Circle(x, y, 8, Paint::Inked(Hex("#ff8a2a"), 4));
         }
         s.Circle(64, 78, 9, Paint::Inked(ink::kRed, 4));
       }},
      {"ember_heart",
       [](Svg& s) {
         // The glow fades to nothing at its own radius of 54, so it ends without a visible rim.
         s.Circle(64, 68, 54, Paint{s.Radial(64, 68, 54, Hex("#fff07a"), Hex("#ff8a2a"), 0.6, 0)});
         const char* heart = "M64 114 L22 70 Q10 52 22 36 Q36 22 52 30 L64 40 L76 30 Q92 22 106 36 Q118 52 106 70 Z";
         s.Path(heart, Ink(Hex("#ff6a2a")));
         s.Path("M64 56 Q84 76 80 90 Q76 102 64 102 Q52 102 48 90 Q44 76 64 56 Z", Paint::Flat(Hex("#fff07a")));
         s.Path("M30 48 Q34 38 44 36", Shine());
       }},
      {"world_seed",
       [](Svg& s) {
         // The sprout is drawn before the seed, whose outline then covers the cut ends of the
         // stems at y 40 to 44.
         s.Path("M64 44 Q60 24 76 10 M64 40 Q54 20 34 18", Paint::Line(ink::kInk, 9));
         s.Path("M64 44 Q60 24 76 10 M64 40 Q54 20 34 18", Paint::Line(ink::kGreen, 4));
         s.Path("M76 10 Q96 4 100 20 Q84 24 76 10 Z M34 18 Q20 8 12 22 Q26 30 34 18 Z", Paint::Inked(ink::kGreen, 4));
         s.Ellipse(64, 82, 38, 36,
                   Paint{s.Radial(54, 70, 44, ink::kGem.Light(0.3), ink::kBlue), ink::kInk.Str(), kLine});
         s.Path("M40 70 Q52 62 60 72 Q56 84 44 84 Z M72 90 Q84 80 92 90 Q88 104 76 102 Z",
                Paint::Flat(ink::kGreen.Light(0.2)));
         s.Path("M42 60 Q50 50 62 48", Shine());
       }},
  };
  return relics;
}

// Runes: a carved stone with one glyph, one colour for what it strengthens.
struct Rune {
  // Gives two asset keys, rune_<name> for the lit stone and rune_<name>_off for the dull one.
  const char* name;
  // Used lightened for the lit glyph and as it is for the glow; the unlit stone mixes it into
  // grey.
  Colour colour;
  // SVG path data in the stone's 128 px space. It is stroked and not filled, so open lines work,
  // and it should stay well inside the hexagon because its ink stroke is 12 px wide.
  const char* glyph;
};

const std::vector<Rune>& Runes() {
  // The round glyphs end their arc at x 64.1 instead of 64, since SVG leaves out an arc whose two
  // ends are the same point. With the large-arc flag set, the 0.1 px gap gives an almost full
  // circle. The cooldown arc ends at 94, 64 on purpose and so covers three quarters of a turn.
  static const std::vector<Rune> runes = {
      {"attack", ink::kRed, "M40 88 L88 40 M72 40 H88 V56 M44 60 L68 84"},
      {"defense", ink::kBlue, "M64 34 L88 44 Q88 80 64 94 Q40 80 40 44 Z"},
      {"life", ink::kGreen, "M64 92 L40 66 Q30 50 44 42 Q56 36 64 50 Q72 36 84 42 Q98 50 88 66 Z"},
      {"speed", ink::kGem, "M36 44 L60 64 L36 84 M64 44 L88 64 L64 84"},
      {"critical", Hex("#ff8a2a"), "M64 32 L72 56 L96 64 L72 72 L64 96 L56 72 L32 64 L56 56 Z"},
      {"critical_damage", Hex("#ff5a6e"),
       "M64 30 L70 52 L94 40 L78 62 L98 76 L72 74 L64 98 L56 74 L30 76 L50 62 L34 40 L58 52 Z"},
      {"gold", ink::kGold, "M64 36 A28 28 0 1 0 64.1 36 M58 50 H70 M58 78 H70 M64 46 V82"},
      {"experience", ink::kPurple, "M64 34 L90 64 L64 94 L38 64 Z M64 48 V80"},
      {"cooldown", Hex("#7fe8ff"), "M64 34 A30 30 0 1 0 94 64 M64 46 V64 L78 72"},
      {"range", Hex("#f29aa8"), "M64 34 A30 30 0 1 0 64.1 34 M64 50 A14 14 0 1 0 64.1 50"},
  };
  return runes;
}

// Draws both states from one shape, so switching a rune on or off changes colours and glow but not
// the stone's place or size.
Svg RuneStone(const Rune& r, bool lit) {
  Svg s(128, 128);
  const Colour stone = lit ? Hex("#5a5478") : Hex("#4a4560");
  // The glow lies under the stone and shows only beyond its edge: it reaches 60 px from the
  // centre, while the stone's straight sides stand at 46.
  if (lit) s.Circle(64, 64, 60, Paint{s.Radial(64, 64, 60, r.colour, r.colour, 0.6, 0)});
  s.Path("M64 10 L110 36 V92 L64 118 L18 92 V36 Z", Ink(stone));
  // This lighter facet and the darker one below meet at the centre, and the base colour is left as
  // the third. Both run along the edge, so the outline is inked again after them.
  s.Path("M64 10 L110 36 V92 L64 64 Z", Paint::Flat(stone.Light(0.12)));
  s.Path("M64 64 L110 92 L64 118 L18 92 Z", Paint::Flat(stone.Shade(0.2)));
  s.Path("M64 10 L110 36 V92 L64 118 L18 92 V36 Z", Paint::Line(ink::kInk, kLine));
  s.Path(r.glyph, Paint::Line(ink::kInk, 12));
  // The unlit glyph is mixed 0.55 of the way to the colour of the unlit stone, so it looks carved
  // but keeps a hint of its own hue. The ink below it leaves a 3 px edge.
  s.Path(r.glyph, Paint::Line(lit ? r.colour.Light(0.25) : r.colour.Mix(Hex("#4a4560"), 0.55), 6));
  return s;
}

Svg RuneSocket() {
  Svg s(128, 128);
  // The same hexagon as in RuneStone, so a stone drawn at the same place and size fills the socket
  // exactly; change both together.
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
      // Each cell is a hexagon 16 px wide and 20 px high, given by its top corner. Row 1, column 1
      // starts at 64, 54 and is the one in the gem colour. The numbered placeholders take x and
      // then y.
      s.Path(fmt::format("M{0} {1} l8 5 v10 l-8 5 l-8 -5 v-10 Z", 44 + j * 20, 30 + i * 24),
             Paint::Inked(i == 1 && j == 1 ? ink::kGem : Hex("#4a4560"), 3));
    }
  }
  return s;
}

// Recruiting: the cards' back, a frame for each tier, the running highlight, and the marks a card gets.
Svg CardBack() {
  // Canvas and outer rectangle match those of TierFrame, so turning a card over does not shift its
  // edge.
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
  // The picture window is filled, not cut out, so what should appear in it must be drawn on top of
  // the frame. The paper strip below runs from y 280 to 330.
  s.Rect(24, 24, 208, 240, 14, Paint{ink::kPanel.Light(0.1).Str(), ink::kInk.Str(), 5});
  s.Rect(24, 280, 208, 50, 12, Paint::Inked(ink::kPaper, 5));
  s.Path("M14 40 Q16 16 40 14", Paint::Line(tier.Light(0.5), 6));
  return s;
}

Svg Highlight() {
  // 32 px larger than a card both ways, which leaves 16 px on every side when centred on it. The
  // gold stroke spans 2 to 14 px from the canvas edge and so stays just outside the card, and with
  // no fill the card shows through.
  Svg s(288, 384);
  s.Rect(8, 8, 272, 368, 32, Paint::Line(ink::kGold, 12));
  s.Rect(8, 8, 272, 368, 32, Paint::Line(ink::kWhite, 4, 0.8));
  // The corner stars have tips 16 px long on centres 16 px from the edges, so they just touch the
  // canvas border; longer tips would be clipped.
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
  // The layers go from back to front: halo, rays, sparkles, then the flash, which hides the point
  // where all the rays meet.
  Svg s(512, 512);
  s.Circle(256, 256, 250, Paint{s.Radial(256, 256, 250, ink::kWhite, ink::kGold, 0.95, 0)});
  for (int i = 0; i < 16; ++i) {
    // Rays start every 22.5 degrees and are 0.12 radians wide, about 7 degrees, or some 30 px at
    // their outer end. The gaps between them let the halo show.
    double a = i * M_PI / 8, b = a + 0.12;
    s.Path(fmt::format("M256 256 L{:.1f} {:.1f} L{:.1f} {:.1f} Z", 256 + 250 * std::cos(a), 256 + 250 * std::sin(a),
                       256 + 250 * std::cos(b), 256 + 250 * std::sin(b)),
           Paint::Flat(i % 2 == 0 ? ink::kGold : ink::kPaper, 0.55));
  }
  for (int i = 0; i < 10; ++i) {
    // A step of 0.63 is close to a tenth of a full turn, so ten sparkles go once round. Their
    // distance cycles through 120, 160 and 200 px, which keeps them from forming a plain ring and
    // clear of the 70 px flash.
    double a = i * 0.63 + 0.3, r = 120 + (i % 3) * 40;
    s.Path(Star(256 + r * std::cos(a), 256 + r * std::sin(a), 4, 16, 5), Paint::Flat(ink::kWhite));
  }
  s.Circle(256, 256, 70, Paint::Flat(ink::kWhite, 0.9));
  return s;
}

// The daily wheel: eight slices in the palette around a gold hub, and the pointer that stands above it.
Svg Wheel() {
  Svg s(512, 512);
  // The shadow is the same disc moved 6 px down; its lowest point, 262 + 248 = 510, still fits the
  // canvas.
  s.Circle(256, 262, 248, Paint::Flat(ink::kInk, 0.25));
  s.Circle(256, 256, 248, Paint::Inked(ink::kGold, 10));
  // One colour for each of the eight turns of the loop below, so the two counts must agree. Paper
  // on every second slice keeps strong colours apart, also where the last slice meets the first.
  const Colour slices[] = {ink::kRed,   ink::kPaper, ink::kBlue,   ink::kPaper,
                           ink::kGreen, ink::kPaper, ink::kPurple, ink::kPaper};
  for (int i = 0; i < 8; ++i) {
    // Half a slice is taken off so that slice i is centred on i * 45 degrees clockwise from the
    // top, not started there. Slice 0 runs from -112.5 to -67.5 degrees, from 171.8, 52.7 to
    // 340.2, 52.7. The arc flags 0 0 1 choose the short way round, clockwise on screen.
    double a = -M_PI / 2 + i * M_PI / 4 - M_PI / 8, b = a + M_PI / 4, r = 220;
    s.Path(fmt::format("M256 256 L{:.1f} {:.1f} A{} {} 0 0 1 {:.1f} {:.1f} Z", 256 + r * std::cos(a),
                       256 + r * std::sin(a), r, r, 256 + r * std::cos(b), 256 + r * std::sin(b)),
           Paint::Inked(slices[i], 5));
  }
  // The studs sit at radius 234, midway between the slices' edge at 220 and the rim at 248. Spaced
  // 22.5 degrees apart, they fall in turn on the middle of a slice and on a border.
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    s.Circle(256 + 234 * std::cos(a), 256 + 234 * std::sin(a), 6, Paint::Flat(ink::kPaper));
  }
  s.Circle(256, 256, 44, Paint::Inked(ink::kGold, 8));
  s.Path(Star(256, 256, 5, 26, 11), Paint::Flat(Hex("#e09a1c")));
  return s;
}

// A separate picture, so the wheel can turn while this stays still. Its tip is at the bottom, at
// 64, 120, and points down at the wheel.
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
    // A fresh canvas for each relic, because the drawers only add shapes and would otherwise pile
    // up on one another.
    Svg s(128, 128);
    draw(s);
    set.Add("relics", fmt::format("relic_{}", name), s);
  }
  for (const Rune& r : Runes()) {
    // Both states are added for every rune, so code that looks one up can count on the _off
    // picture being there too.
    set.Add("runes", fmt::format("rune_{}", r.name), RuneStone(r, true));
    set.Add("runes", fmt::format("rune_{}_off", r.name), RuneStone(r, false));
  }
  set.Add("runes", "rune_socket", RuneSocket());
  set.Add("runes", "rune_page", RunePage());
  set.Add("recruit", "recruit_card_back", CardBack());
  // The tier names end up in the keys, as in recruit_frame_epic, and a new tier needs only an
  // entry here.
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
