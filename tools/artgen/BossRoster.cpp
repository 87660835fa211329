// The bosses of the later stages and of the endless map, assembled from a body, something on top and
// a pair of arms (or wings, or tentacles). No two share all three, and most share none: each boss must
// read by its outline alone. Drawn in a 128 unit frame scaled to the 256 px canvas, so a 4 unit line is
// the 8 px outline that bosses carry.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

Paint Ink(Colour c) { return Paint::Inked(c); }
Colour Hex(const char* h) { return Colour::Hex(h); }

enum class Frame {
  kDome,
  kCrab,
  kMaw,
  kTower,
  kSpider,
  kTurtle,
  kKnight,
  kMushroom,
  kEye,
  kBird,
  kWraith,
  kSerpent,
  kCrystal,
  kFlame,
  kKraken
};
enum class Top { kNone, kHorns, kCrown, kSpikes, kFlame, kEars, kFin, kPlume, kCrystals, kHalo, kAntennae };
enum class Arms { kNone, kFists, kClaws, kBlades, kWings, kMothWings, kTentacles };

// One row of the roster. The name becomes part of the art names, main colours the body, accent the
// trim and wings, and glow mostly the eyes.
struct Boss {
  const char* name;
  Frame frame;
  Top top;
  Arms arms;
  Colour main, accent, glow;
};

// Where the other parts attach to a body, in the 128 unit frame. The top stands on (topX, topY),
// and topW is half the width it may span. Arms leave the body near armY and end around armL and
// armR. A frame that sets ownFace has drawn its own features, so DrawBoss adds none at faceY.
struct Anchors {
  double topX, topY, topW;
  double armY, armL, armR;
  double faceY;
  bool ownFace = false;
};

// Draws two slanted eyes and a mouth, centred on x 64. The spread moves just the eyes: at the
// default 14 their outer corners stand at 42 and 86 and their inner ones at 56 and 72, six units
// lower, which gives the scowl. The mouth stays 20 wide.
void Face(Svg& s, double cy, Colour glow, double spread = 14) {
  for (double side : {-1.0, 1.0}) {
    s.Path(fmt::format("M{} {} l{} 6 l{} 2 Z", 64 + side * (spread + 8), cy - 6, -side * 14, side * 4),
           Paint::Inked(glow, 2.5));
  }
  s.Path(fmt::format("M{} {} q10 5 20 0", 54, cy + 12), Paint::Line(ink::kInk, 4));
}

// Draws the body and returns the anchors that suit it. Only the spider, eye, serpent and flame
// change shape with step; the other bodies get their second pose from the transform in DrawBoss
// alone. Later paths cover earlier ones, so the order within a case matters.
Anchors DrawFrame(Svg& s, const Boss& b, bool step) {
  const Colour k = b.main;
  const Paint shade = Paint::Flat(k.Shade());
  const Paint shine = Paint::Line(k.Light(0.5), 4);
  switch (b.frame) {
    case Frame::kDome:
      s.Path("M14 112 Q6 100 12 78 Q22 30 64 28 Q106 30 116 78 Q122 100 114 112 Q64 122 14 112 Z", Ink(k));
      s.Path("M12 100 Q64 118 116 100 Q118 108 114 112 Q64 122 14 112 Z", shade);
      s.Path("M28 60 Q36 44 52 38", shine);
      s.Circle(92, 56, 5, Paint::Flat(ink::kWhite, 0.6));
      return {64, 32, 30, 82, 12, 116, 76};
    case Frame::kCrab:
      // The legs come before the shell, which then hides their upper ends.
      for (double side : {-1.0, 1.0}) {
        for (double i : {0.0, 1.0, 2.0}) {
          // A limb is stroked twice along one path, first wide in ink and then narrow in colour.
          // Widths 8 and 3 leave 2.5 units of outline on either side. The same trick serves for
          // the other limbs, necks and rings below, so both strokes must keep the same path.
          s.Path(fmt::format("M{} 92 q{} 4 {} 24", 64 + side * (20 + i * 12), side * 14, side * (18 + i * 4)),
                 Paint::Line(ink::kInk, 8));
          s.Path(fmt::format("M{} 92 q{} 4 {} 24", 64 + side * (20 + i * 12), side * 14, side * (18 + i * 4)),
                 Paint::Line(k.Shade(0.15), 3));
        }
      }
      s.Path("M10 84 Q12 50 64 48 Q116 50 118 84 Q116 104 64 106 Q12 104 10 84 Z", Ink(k));
      s.Path("M14 94 Q64 110 114 94 Q110 104 64 106 Q18 104 14 94 Z", shade);
      s.Path("M26 66 Q40 54 60 54", shine);
      return {64, 50, 36, 74, 10, 118, 78};
    case Frame::kMaw:
      s.Path("M16 62 Q14 18 64 16 Q114 18 112 62 L118 96 Q64 124 10 96 Z", Ink(k));
      s.Path("M28 80 Q64 96 100 80 Q100 108 64 110 Q28 108 28 80 Z", Paint::Inked(Hex("#5a1e2e")));
      s.Path("M34 84 l6 12 l6 -10 l6 12 l6 -10 l6 12 l6 -12 l6 12 l6 -10 l6 10 l6 -12",
             Paint{ink::kPaper.Str(), ink::kInk.Str(), 2.5});
      s.Path("M22 40 Q30 26 46 22", shine);
      // The eyes are set wider than usual, with outer corners at 38 and 90, and sit above the open
      // mouth. The ownFace flag returned below stops DrawBoss from drawing them again.
      Face(s, 54, b.glow, 18);
      return {64, 20, 36, 86, 10, 118, 54, true};
    case Frame::kTower:
      s.Path("M40 116 V30 Q40 10 64 10 Q88 10 88 30 V116 Z", Ink(k));
      s.Path("M76 14 Q88 20 88 30 V116 H76 Z", shade);
      s.Path("M40 76 H88 M40 96 H88", Paint::Line(ink::kInk, 4));
      s.Path("M46 80 H84 M46 100 H84", Paint::Line(b.accent, 4));
      s.Path("M46 24 Q50 16 58 14", shine);
      return {64, 12, 22, 56, 36, 92, 44};
    case Frame::kSpider: {
      // The step raises only the control point of each leg, so the knees bend higher while the
      // hips and feet stay where they are.
      double lift = step ? -6 : 0;
      for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 4; ++i) {
          double out = 34 + i * 8, y = 56 + i * 8;
          std::string d = fmt::format("M{} {} Q{} {} {} {}", 64 + side * 16, y, 64 + side * out, y - 30 + lift,
                                      64 + side * (out + 14), 116 - i * 2);
          s.Path(d, Paint::Line(ink::kInk, 8));
          s.Path(d, Paint::Line(k.Shade(0.1), 3));
        }
      }
      // Abdomen and head go over the legs, so that the inner ends of all eight are covered.
      s.Ellipse(64, 88, 28, 22, Ink(k.Shade(0.1)));
      s.Path("M54 84 L64 96 L74 84 Z", Paint::Flat(b.accent));
      s.Circle(64, 58, 26, Ink(k));
      s.Path("M42 66 Q64 86 86 66 Q82 84 64 84 Q46 84 42 66 Z", shade);
      for (auto [x, y, r] : {std::tuple{54.0, 54.0, 5.0},
                             {74.0, 54.0, 5.0},
                             {46.0, 46.0, 3.0},
                             {82.0, 46.0, 3.0},
                             {60.0, 44.0, 3.0},
                             {68.0, 44.0, 3.0}}) {
        s.Circle(x, y, r, Paint::Inked(b.glow, 2));
      }
      s.Path("M56 70 l3 8 M72 70 l-3 8", Paint::Line(ink::kInk, 4));
      return {64, 34, 22, 60, 36, 92, 56, true};
    }
    case Frame::kTurtle:
      s.Path("M20 104 v12 h14 v-12 Z M94 104 v12 h14 v-12 Z", Ink(b.accent.Shade(0.1)));
      s.Path("M8 100 Q8 36 64 32 Q120 36 120 100 Z", Ink(k));
      s.Path("M44 48 L64 40 L84 48 L84 70 L64 78 L44 70 Z M16 80 L32 64 L44 70 L40 94 M112 80 L96 64 L84 70 L88 94",
             Paint::Line(k.Shade(0.35), 4));
      s.Path("M10 92 Q64 104 118 92 L120 100 H8 Z", shade);
      s.Path("M26 58 Q36 44 52 40", shine);
      s.Path("M8 100 H120", Paint::Line(ink::kInk, 4));
      // The head is drawn last, over the shell and its rim, so it seems to poke out at the front.
      s.Ellipse(64, 96, 20, 16, Ink(b.accent));
      s.Circle(56, 92, 3.5, Paint::Flat(b.glow));
      s.Circle(72, 92, 3.5, Paint::Flat(b.glow));
      s.Path("M56 102 q8 4 16 0", Paint::Line(ink::kInk, 3));
      return {64, 36, 40, 76, 8, 120, 92, true};
    case Frame::kKnight:
      s.Path("M42 94 V116 H58 V94 Z M70 94 V116 H86 V94 Z", Ink(k.Shade(0.2)));  // the legs stand in both frames
      s.Path("M30 46 H98 L90 98 H38 Z", Ink(k));
      s.Path("M76 46 H98 L90 98 H74 Z", shade);
      s.Path("M40 70 H88", Paint::Line(b.accent, 5));
      s.Circle(64, 32, 20, Ink(k.Light(0.1)));
      s.Rect(48, 28, 32, 9, 4, Paint::Flat(ink::kInk));
      s.Circle(56, 32, 3, Paint::Flat(b.glow));
      s.Circle(72, 32, 3, Paint::Flat(b.glow));
      s.Path("M50 20 Q56 14 64 14", shine);
      return {64, 14, 16, 54, 24, 104, 32, true};
    case Frame::kMushroom:
      s.Path("M42 62 Q36 100 44 114 H84 Q92 100 86 62 Z", Ink(ink::kPaper.Mix(k, 0.1)));
      s.Path("M74 62 Q80 100 76 114 H84 Q92 100 86 62 Z", Paint::Flat(ink::kPaper.Mix(k, 0.1).Shade(0.18)));
      s.Path("M6 62 Q6 12 64 10 Q122 12 122 62 Q64 74 6 62 Z", Ink(k));
      s.Path("M8 56 Q64 70 120 56 L122 62 Q64 74 6 62 Z", shade);
      for (auto [x, y, r] : {std::tuple{34.0, 36.0, 9.0}, {64.0, 24.0, 7.0}, {94.0, 38.0, 10.0}, {60.0, 50.0, 5.0}}) {
        s.Circle(x, y, r, Paint::Flat(b.accent));
      }
      // A spread of 6 puts the outer eye corners at 50 and 78, which keeps the face inside the
      // narrow stem under the cap.
      Face(s, 84, b.glow, 6);
      return {64, 12, 30, 86, 34, 94, 84, true};
    case Frame::kEye: {
      // The ring spans x 4 to 124 and is drawn first. The ball of radius 40 then covers its
      // middle, leaving only the two ends in sight.
      s.Ellipse(64, 60, 60, 14, Paint::Line(ink::kInk, 8));
      s.Ellipse(64, 60, 60, 14, Paint::Line(b.accent, 3));
      s.Circle(64, 58, 40, Ink(k));
      s.Path("M26 68 Q40 98 64 98 Q92 96 104 66 Q102 98 64 98 Q28 98 26 68 Z", shade);
      // In the step the eye half closes: the white shrinks from 22 to 10 in half height, and the
      // iris and pupil shrink with it so that they still fit inside.
      s.Ellipse(64, 58, 28, step ? 10 : 22, Ink(ink::kPaper));
      s.Circle(64, 58, step ? 8 : 14, Paint::Flat(b.glow));
      s.Circle(64, 58, step ? 4 : 7, Paint::Flat(ink::kInk));
      s.Path("M36 50 Q64 26 92 50", Paint::Line(ink::kInk, 5));
      s.Path("M30 100 Q64 70 98 100", Paint::Line(ink::kInk, 8));
      s.Path("M30 100 Q64 70 98 100", Paint::Line(b.accent, 3));
      return {64, 18, 26, 58, 14, 114, 58, true};
    }
    case Frame::kBird:
      s.Path("M48 104 l-6 12 M48 104 l4 12 M80 104 l-4 12 M80 104 l6 12", Paint::Line(ink::kInk, 5));
      s.Ellipse(64, 70, 34, 38, Ink(k));
      s.Path("M44 70 Q64 64 84 70 Q86 100 64 106 Q42 100 44 70 Z", Paint::Flat(b.accent.Light(0.3)));
      s.Path("M34 54 Q40 40 52 36", shine);
      s.Path("M56 56 L72 56 L64 74 Z", Ink(ink::kGold));
      s.Circle(52, 46, 4, Paint::Flat(b.glow));
      s.Circle(76, 46, 4, Paint::Flat(b.glow));
      s.Path("M44 38 l14 6 M84 38 l-14 6", Paint::Line(ink::kInk, 4));
      return {64, 32, 22, 62, 32, 96, 46, true};
    case Frame::kWraith:
      s.Path("M30 116 Q26 60 34 36 Q48 10 64 10 Q80 10 94 36 Q102 60 98 116 L86 104 L74 118 L64 104 L54 118 L42 104 Z",
             Ink(k));
      s.Path("M80 22 Q102 50 98 114 L88 104 Q94 60 80 22 Z", shade);
      s.Ellipse(64, 46, 18, 20, Paint::Inked(ink::kInk.Mix(k, 0.2)));
      s.Path("M54 44 l8 4 M74 44 l-8 4", Paint::Line(b.glow, 5));
      s.Path("M44 70 Q64 80 84 70", Paint::Line(b.accent, 5));
      return {64, 12, 22, 62, 30, 98, 46, true};
    case Frame::kSerpent: {
      // Only the head and the upper neck lean by sway; the coils below stay put. The returned topX
      // carries the same shift, so whatever sits on the head moves with it.
      double sway = step ? 6 : 0;
      s.Ellipse(64, 106, 52, 12, Ink(k.Shade(0.15)));
      s.Ellipse(64, 94, 40, 11, Ink(k));
      std::string neck = fmt::format("M84 92 Q{} 70 {} 44", 50 + sway, 64 + sway);
      // Widths 28 and 20 leave 4 units of ink on each side, as heavy as the outline of a filled
      // body.
      s.Path(neck, Paint::Line(ink::kInk, 28));
      s.Path(neck, Paint::Line(k, 20));
      s.Path(fmt::format("M74 88 Q{} 70 {} 50", 56 + sway, 66 + sway), Paint::Line(b.accent, 6));
      s.Open(fmt::format("translate({} 0)", sway));
      s.Path("M36 34 Q36 10 64 10 Q92 10 92 34 Q92 56 64 60 Q36 56 36 34 Z", Ink(k));
      s.Path("M38 40 Q64 54 90 40 Q88 56 64 60 Q40 56 38 40 Z", shade);
      s.Path("M58 58 l-4 8 M70 58 l4 8", Paint::Line(ink::kRed, 3));
      s.Close();
      Face(s, 32, b.glow, 8);
      return {64 + sway, 12, 24, 72, 20, 108, 32, true};
    }
    case Frame::kCrystal:
      s.Path("M20 116 L16 66 L32 52 L40 116 Z M108 116 L112 70 L96 56 L88 116 Z", Ink(k.Shade(0.1)));
      s.Path("M64 6 L90 40 L82 116 H46 L38 40 Z", Ink(k));
      s.Path("M64 6 L90 40 L82 116 H66 Z", shade);
      s.Path("M64 6 L38 40 H90 Z", Paint::Flat(k.Light(0.35)));
      s.Path("M48 50 L46 100", Paint::Line(ink::kWhite, 4, 0.8));
      // The shaded and light facets share edges with the body and paint over the inner half of its
      // outline, so the outline is stroked once more on top.
      s.Path("M64 6 L90 40 L82 116 H46 L38 40 Z", Paint::Line(ink::kInk, 4));
      return {64, 10, 18, 62, 30, 98, 66};
    case Frame::kFlame: {
      // The two side tips lick outwards in the step, from x 98 and 30 to 104 and 24, while the
      // middle tip stays at 64.
      double lick = step ? 6 : 0;
      s.Path(fmt::format("M64 4 Q78 26 92 30 Q86 14 {} 6 Q118 40 112 78 Q108 112 64 116 Q20 112 16 78 Q10 40 {} 6 "
                         "Q42 14 36 30 Q50 26 64 4 Z",
                         98 + lick, 30 - lick),
             Ink(k));
      s.Path("M64 40 Q92 60 92 86 Q90 108 64 110 Q38 108 36 86 Q36 60 64 40 Z", Paint::Flat(b.accent));
      s.Path("M20 96 Q64 122 108 96 Q100 114 64 116 Q28 114 20 96 Z", shade);
      // The top is anchored at y 34, far below the middle tip at 4, so that it grows out of the
      // body and not from the point of the flame.
      return {64, 34, 30, 76, 12, 116, 76};
    }
    case Frame::kKraken:
      s.Path("M28 66 Q22 14 64 12 Q106 14 100 66 Q64 80 28 66 Z", Ink(k));
      s.Path("M30 58 Q64 74 98 58 L100 66 Q64 80 28 66 Z", shade);
      s.Path("M40 34 Q46 22 58 18", shine);
      for (auto [x, y] : {std::pair{82.0, 30.0}, {90.0, 44.0}, {38.0, 50.0}}) s.Circle(x, y, 4, Paint::Flat(b.accent));
      return {64, 14, 24, 64, 32, 96, 48};
  }
  // Reached only by a value outside the enum, since each case above returns its own anchors.
  return {};
}

// Builds the top relative to the anchors, so one shape fits any body. Smaller y is higher: offsets
// added to y sink the base into the body, and those taken from it rise above. Horns, spikes and
// ears widen with topW; the rest keep a fixed size.
void DrawTop(Svg& s, const Boss& b, const Anchors& a) {
  const double x = a.topX, y = a.topY, w = a.topW;
  switch (b.top) {
    case Top::kNone: break;
    case Top::kHorns:
      // Both horns share the numbered y values, which keeps them mirrored, and differ in x alone.
      // On the dome, with x 64, y 32 and w 30, the left horn starts at (38, 42) and its tip is at
      // (20, 6); the right tip is at (108, 6).
      s.Path(
          fmt::format("M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {8} {9} Z M{10} {1} Q{11} {3} {12} {5} Q{13} {7} {14} {9} Z",
                      x - w + 4, y + 10, x - w - 16, y, x - w - 14, y - 26, x - w - 2, y - 10, x - w + 14, y + 4,
                      x + w - 4, x + w + 16, x + w + 14, x + w + 2, x + w - 14),
          Ink(ink::kPaper.Mix(b.accent, 0.15)));
      break;
    case Top::kCrown:
      // Four points with three dips between them; the inner two points reach y - 20 and the outer
      // two only y - 14.
      s.Path(fmt::format("M{0} {1} V{2} L{3} {4} L{5} {6} L{7} {4} L{8} {6} L{9} {4} L{10} {2} V{1} Z", x - 20, y + 6,
                         y - 14, x - 12, y - 4, x - 6, y - 20, x, x + 6, x + 12, x + 20),
             Ink(ink::kGold));
      s.Path(fmt::format("M{} {} H{}", x - 18, y + 2, x + 18), Paint::Line(ink::kGold.Shade(0.3), 3));
      s.Circle(x, y - 6, 3.5, Paint::Flat(ink::kRed));
      break;
    // Five equal teeth fill the span from x - w to x + w, the middle one 6 units taller. On the
    // crab, with w 36, they run from 28 to 100 and are 14.4 wide, so the first tip stands at 35.2
    // and the third at 64.
    case Top::kSpikes: {
      std::string d = fmt::format("M{} {}", x - w, y + 8);
      for (int i = 0; i < 5; ++i) {
        double px = x - w + (i + 0.5) * (2 * w / 5);
        d += fmt::format(" L{} {} L{} {}", px, y - 16 - (i == 2 ? 6 : 0), x - w + (i + 1) * (2 * w / 5), y + 8);
      }
      s.Path(d + " Z", Ink(b.accent));
      break;
    }
    case Top::kFlame:
      // Outer flame with three tongues, the middle one highest. Its colours are fixed and do not
      // come from the boss, as with the gold of the crown.
      s.Path(
          fmt::format("M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {8} {9} Q{10} {3} {11} {5} Q{12} {7} {13} {1} Z", x - 18,
                      y + 6, x - 22, y - 10, x - 10, y - 24, x - 8, y - 10, x, y - 30, x + 10, x + 18, x + 20, x + 18),
          Ink(Hex("#ff8a2a")));
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x - 8, y + 6, x - 8, y - 8, x, y - 16, x + 8, y - 8,
                         x + 8, y + 6),
             Paint::Flat(Hex("#fff07a")));
      break;
    case Top::kEars:
      s.Path(fmt::format("M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z", x - w, y + 16, x - w - 10, y - 20, x - w + 20,
                         y + 4, x + w, y + 16, x + w + 10, y - 20, x + w - 20, y + 4),
             Ink(b.main));
      s.Path(fmt::format("M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z", x - w + 2, y + 10, x - w - 5, y - 10,
                         x - w + 12, y + 4, x + w - 2, y + 10, x + w + 5, y - 10, x + w - 12, y + 4),
             Paint::Flat(b.accent));
      break;
    case Top::kFin:
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x - 14, y + 8, x - 6, y - 26, x + 16, y - 30, x + 8,
                         y - 8, x + 14, y + 8),
             Ink(b.accent));
      s.Path(fmt::format("M{} {} L{} {} M{} {} L{} {}", x - 4, y + 4, x + 2, y - 16, x + 6, y + 4, x + 10, y - 18),
             Paint::Line(b.accent.Shade(0.35), 3));
      break;
    case Top::kPlume:
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {}", x, y + 4, x + 4, y - 22, x + 34, y - 14, x + 16, y - 4,
                         x + 40, y + 10),
             Paint::Line(ink::kInk, 14));
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {}", x, y + 4, x + 4, y - 22, x + 34, y - 14, x + 16, y - 4,
                         x + 40, y + 10),
             Paint::Line(b.accent, 7));
      break;
    case Top::kCrystals:
      s.Path(fmt::format("M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z", x - 18, y + 8, x - 22,
                         y - 14, x - 6, y + 6, x - 8, y + 6, x, y - 26, x + 8, y + 6, x + 6, y + 6, x + 22, y - 14,
                         x + 18, y + 8),
             Ink(ink::kGem));
      break;
    case Top::kHalo:
      // The halo touches nothing: its centre floats 14 units above the anchor.
      s.Ellipse(x, y - 14, 24, 7, Paint::Line(ink::kInk, 9));
      s.Ellipse(x, y - 14, 24, 7, Paint::Line(b.accent, 4));
      break;
    case Top::kAntennae:
      for (double side : {-1.0, 1.0}) {
        std::string d =
            fmt::format("M{} {} Q{} {} {} {}", x + side * 6, y + 2, x + side * 10, y - 20, x + side * 30, y - 26);
        s.Path(d, Paint::Line(ink::kInk, 6));
        s.Path(d, Paint::Line(b.accent, 2));
        // Three barbs climb each feeler, each 6 units further out and 4 higher than the one
        // before, all pointing outwards.
        for (int i = 0; i < 3; ++i) {
          s.Path(fmt::format("M{} {} l{} -8", x + side * (12 + i * 6), y - 14 - i * 4, side * 6),
                 Paint::Line(ink::kInk, 3));
        }
      }
      break;
  }
}

// What hangs behind the body: wings and tentacles; arms are drawn behind too, their hands in front.
void DrawBehind(Svg& s, const Boss& b, const Anchors& a, bool step) {
  // Here k is the accent, where DrawFrame uses that name for the main colour. Wings are therefore
  // painted in the accent, while tentacles and arms below take the main colour to match the body.
  const Colour k = b.accent;
  switch (b.arms) {
    case Arms::kWings:
      // Raised above the shoulders, so that even a wide body leaves them in the outline.
      for (double side : {-1.0, 1.0}) {
        // The tip sits 62 units above the shoulder and drops by 14 in the step. The floor of 4
        // keeps it on the canvas: the bird's shoulder at 62 would give 0, so its wings go from 4
        // to 14, while the crab's at 74 go from 12 to 26.
        double sx = side < 0 ? a.armL : a.armR, tip = std::max(4.0, a.armY - 62 + (step ? 14 : 0));
        double ox = 64 + side * 60;
        s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Q{} {} {} {} Q{} {} {} {} Z", 64 + side * 16, a.armY - 4,
                           sx, tip + 10, ox, tip, ox - side * 2, tip + 26, ox - side * 10, tip + 30, ox - side * 12,
                           tip + 44, ox - side * 22, tip + 48, 64 + side * 24, a.armY + 16, 64 + side * 16, a.armY + 8),
               Ink(k));
        s.Path(fmt::format("M{} {} L{} {} M{} {} L{} {}", 64 + side * 18, a.armY, ox - side * 2, tip + 6,
                           64 + side * 20, a.armY + 6, ox - side * 12, tip + 34),
               Paint::Line(k.Shade(0.35), 3));
      }
      break;
    case Arms::kMothWings:
      for (double side : {-1.0, 1.0}) {
        // Folding scales both the distance from the body and the width of the wing: the upper one
        // moves from 36 to 28.8 units out and narrows from 30 to 24. The spots move along but stay
        // round.
        double flap = step ? 0.8 : 1.0;
        s.Ellipse(64 + side * 36 * flap, a.armY - 16, 30 * flap, 26, Ink(k));
        s.Ellipse(64 + side * 30 * flap, a.armY + 30, 22 * flap, 20, Ink(k.Shade(0.15)));
        s.Circle(64 + side * 42 * flap, a.armY - 18, 9, Paint::Inked(b.glow, 3));
        s.Circle(64 + side * 34 * flap, a.armY + 30, 5, Paint::Flat(ink::kPaper));
      }
      break;
    case Arms::kTentacles:
      for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
          // Neighbouring tentacles curl opposite ways, and each one flips between the two frames.
          // With step set, the offsets are 8, -8 and 8; without it, -8, 8 and -8. The offset also
          // moves the end of the tentacle, not only its bend.
          double curl = (step ? 8 : -8) * (i % 2 == 0 ? 1 : -1);
          std::string d = fmt::format("M{} {} Q{} {} {} {} T{} {}", 64 + side * (8 + i * 10), a.armY,
                                      64 + side * (20 + i * 14), a.armY + 30 + curl, 64 + side * (30 + i * 12),
                                      a.armY + 40, 64 + side * (48 + i * 6), 112 - i * 10 + curl);
          s.Path(d, Paint::Line(ink::kInk, 14));
          s.Path(d, Paint::Line(b.main.Shade(0.1), 7));
        }
      }
      break;
    // Three kinds of hand share one arm, and DrawHands adds the hand itself later, in front of the
    // body.
    case Arms::kFists:
    case Arms::kClaws:
    case Arms::kBlades:
      for (double side : {-1.0, 1.0}) {
        // Only the left arm rises in the step, by 16 units. DrawHands applies the same lift, and
        // the two must change together or the hand comes off the arm.
        double sx = side < 0 ? a.armL : a.armR, lift = step && side < 0 ? -16 : 0;
        std::string d = fmt::format("M{} {} Q{} {} {} {}", 64 + side * 20, a.armY - 6, sx + side * 4, a.armY, sx,
                                    a.armY + 22 + lift);
        s.Path(d, Paint::Line(ink::kInk, 18));
        s.Path(d, Paint::Line(b.main.Shade(0.1), 10));
      }
      break;
    case Arms::kNone: break;
  }
}

void DrawHands(Svg& s, const Boss& b, const Anchors& a, bool step) {
  for (double side : {-1.0, 1.0}) {
    // The hand is centred 4 units beyond the end of the arm, which stops at armY + 22, so the two
    // overlap. On the dome, with armY 82, both hands are at 108, and the left one rises to 92 in
    // the step.
    double x = side < 0 ? a.armL : a.armR, y = a.armY + 26 + (step && side < 0 ? -16 : 0);
    switch (b.arms) {
      case Arms::kFists:
        s.Circle(x, y, 15, Ink(b.main.Light(0.1)));
        s.Path(fmt::format("M{} {} h12 M{} {} h12", x - 6, y - 2, x - 6, y + 5), Paint::Line(b.main.Shade(0.4), 3));
        break;
      case Arms::kClaws:
        // Multiplying by side mirrors the pincer, so its large jaw curls towards the body and the
        // small one below away from it.
        s.Path(fmt::format("M{0} {1} Q{2} {3} {4} {5} L{6} {7} Q{8} {9} {0} {1} Z", x, y + 10, x - side * 18, y,
                           x - side * 4, y - 22, x + side * 2, y - 4, x + side * 14, y - 2),
               Ink(b.accent));
        s.Path(fmt::format("M{} {} Q{} {} {} {}", x, y + 10, x + side * 18, y - 4, x + side * 10, y - 18),
               Ink(b.accent));
        break;
      case Arms::kBlades:
        // The blade points down from the grip, its tip 8 units further out than the hand. The
        // guard is drawn over its upper end.
        s.Path(fmt::format("M{} {} L{} {} L{} {} Z", x - 5, y - 6, x + side * 8, y + 30, x + 5, y - 6),
               Ink(ink::kSteel));
        s.Path(fmt::format("M{} {} H{}", x - 9, y - 6, x + 9), Paint::Line(ink::kInk, 7));
        s.Path(fmt::format("M{} {} H{}", x - 9, y - 6, x + 9), Paint::Line(ink::kGold, 3));
        break;
      // Wings, tentacles and bosses without arms have no hands to draw.
      default: break;
    }
  }
}

// Draws one frame of a boss from back to front: shadow, limbs, body, face, top, hands.
Svg DrawBoss(const Boss& b, bool step) {
  Svg s(256, 256);
  const bool floats = b.frame == Frame::kEye || b.frame == Frame::kWraith;
  // The shadow is drawn before the group opens, so it is measured in canvas pixels and stays still
  // while the boss rises or squashes. Floating bosses cast a smaller one.
  s.Shadow(128, 238, floats ? 70 : 100, 14);
  // The second frame: floaters rise, the rest squash down onto their feet.
  s.Open(!step    ? "scale(2)"
         : floats ? "scale(2) translate(0 -4)"
                  : "scale(2) translate(64 118) scale(1.05 0.95) translate(-64 -118)");
  // What hangs behind must be drawn before the body, yet only DrawFrame knows the anchors. The
  // body is therefore drawn once on a scratch canvas that is thrown away, and again below for
  // real. Both calls need the same boss and step, or the limbs would not meet the body.
  Svg probe(128, 128);
  const Anchors a = DrawFrame(probe, b, step);
  DrawBehind(s, b, a, step);
  DrawFrame(s, b, step);
  // Added after the body, which would otherwise cover it, and only for frames that left the face
  // out.
  if (!a.ownFace) Face(s, a.faceY, b.glow);
  DrawTop(s, b, a);
  DrawHands(s, b, a, step);
  s.Close();
  return s;
}

// The table is built on the first call and shared afterwards. Names must differ, as they become
// art names and AssetSet::Add throws on a repeat. A new frame, top or arm kind also needs its case
// in the drawing functions above.
const std::vector<Boss>& Roster() {
  static const std::vector<Boss> bosses = {
      // Middle bosses, one for each stage from the second on, and two for the endless map.
      {"bog_glutton", Frame::kDome, Top::kHorns, Arms::kFists, Hex("#6aa04a"), Hex("#e0c060"), Hex("#ffd23a")},
      {"sand_scuttler", Frame::kCrab, Top::kSpikes, Arms::kClaws, Hex("#d98a4a"), Hex("#a8562a"), Hex("#fff07a")},
      {"rime_maw", Frame::kMaw, Top::kEars, Arms::kFists, Hex("#c8d8f0"), Hex("#7ab0e0"), Hex("#35c8f0")},
      {"slag_colossus", Frame::kTower, Top::kFlame, Arms::kFists, Hex("#5a4a50"), Hex("#ff8a2a"), Hex("#ffb347")},
      {"prism_spider", Frame::kSpider, Top::kCrystals, Arms::kNone, Hex("#5a4aa0"), Hex("#35c8f0"), Hex("#ff4fa0")},
      {"reef_tortoise", Frame::kTurtle, Top::kSpikes, Arms::kNone, Hex("#3f9a8a"), Hex("#f27a7a"), Hex("#ffd23a")},
      {"rusted_sentinel", Frame::kKnight, Top::kPlume, Arms::kBlades, Hex("#9a8a86"), Hex("#d9453d"), Hex("#ffb347")},
      {"sporecap_giant", Frame::kMushroom, Top::kNone, Arms::kFists, Hex("#8a5ad0"), Hex("#ffd88a"), Hex("#ffb347")},
      {"void_iris", Frame::kEye, Top::kSpikes, Arms::kNone, Hex("#3a3266"), Hex("#ff5e7a"), Hex("#ff5e7a")},
      {"storm_roc", Frame::kBird, Top::kFin, Arms::kWings, Hex("#5a7ab8"), Hex("#cfd8ec"), Hex("#fff07a")},
      {"mirror_wraith", Frame::kWraith, Top::kHorns, Arms::kNone, Hex("#cfd8ec"), Hex("#9b4fd6"), Hex("#35c8f0")},
      // Final bosses, in the same order.
      {"bog_leviathan", Frame::kSerpent, Top::kFin, Arms::kNone, Hex("#2f8a7a"), Hex("#d9d36a"), Hex("#ffd23a")},
      {"sun_scarab", Frame::kCrab, Top::kCrown, Arms::kWings, Hex("#3f7fe0"), Hex("#ffc93c"), Hex("#fff07a")},
      {"glacier_matriarch", Frame::kCrystal, Top::kHalo, Arms::kFists, Hex("#8fd8f4"), Hex("#ffffff"), Hex("#3f7fe0")},
      {"cinder_tyrant", Frame::kFlame, Top::kHorns, Arms::kFists, Hex("#d9453d"), Hex("#ffb347"), Hex("#fff07a")},
      {"geode_titan", Frame::kKnight, Top::kCrystals, Arms::kFists, Hex("#6a6aa0"), Hex("#35c8f0"), Hex("#35c8f0")},
      {"deep_kraken", Frame::kKraken, Top::kCrown, Arms::kTentacles, Hex("#b8486a"), Hex("#ffd08a"), Hex("#ffd23a")},
      {"grave_regent", Frame::kWraith, Top::kCrown, Arms::kBlades, Hex("#4a3a6a"), Hex("#3fae62"), Hex("#7dff9a")},
      {"moonmoth_empress", Frame::kTower, Top::kAntennae, Arms::kMothWings, Hex("#e8e0f8"), Hex("#9b7fe0"),
       Hex("#ffd23a")},
      {"star_devourer", Frame::kMaw, Top::kHalo, Arms::kClaws, Hex("#2a2450"), Hex("#ffc93c"), Hex("#ff5e7a")},
      {"thunder_drake", Frame::kSerpent, Top::kHorns, Arms::kWings, Hex("#e0a03a"), Hex("#5a4a86"), Hex("#7fe8ff")},
      {"iron_widow", Frame::kSpider, Top::kCrown, Arms::kBlades, Hex("#4a4a5a"), Hex("#d9453d"), Hex("#ffb347")},
      // The boss of the intro story.
      {"ember_gatekeeper", Frame::kDome, Top::kCrown, Arms::kClaws, Hex("#b8583a"), Hex("#ffc93c"), Hex("#fff07a")},
  };
  return bosses;
}

}  // namespace

// Adds two drawings for each boss, the standing frame and the step, so bog_glutton gives
// boss_bog_glutton and boss_bog_glutton_step in the bosses folder. If a name is already in the
// set, Add throws and the remaining bosses are not added.
void AddBossRoster(AssetSet& set) {
  for (const Boss& b : Roster()) {
    set.Add("bosses", fmt::format("boss_{}", b.name), DrawBoss(b, false));
    set.Add("bosses", fmt::format("boss_{}_step", b.name), DrawBoss(b, true));
  }
}

}  // namespace artgen
