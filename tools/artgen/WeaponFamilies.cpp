// The weapon families beyond the first six: an icon for each (128 px, 6 px outline, on a coloured disc)
// and its look in the world. Where an icon and an effect show the same thing, one drawing serves both
// at two line weights. Projectiles point along +x; areas fill their canvas edge to edge, so drawn at
// the size of what they hurt they show where they land.
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// Outline weight for icons, handed to the motifs as w. The effect builders pass their own outline
// weights of 3 to 5, which is why a motif takes w as a parameter instead of reading this constant.
// Where a motif sits inside a scaled group the caller or the motif has to undo the scale, because
// SVG scales strokes along with shapes.
constexpr double kIconLine = 6;
Colour Hex(const char* h) { return Colour::Hex(h); }
const Colour kFlame = Hex("#ff8a2a"), kYolk = Hex("#fff07a"), kIce = Hex("#bfeeff"), kWood = Hex("#a86a3a");

// Has to come first in an icon, since later shapes paint over earlier ones. The radius of 56 plus
// half the 6 px outline reaches 59 from the centre, leaving 5 px clear on the 128 px canvas. The
// gradient's centre sits 8 px above the disc's, so the disc looks lit from above.
void IconBack(Svg& s, Colour c) {
  s.Circle(64, 64, 56, Paint{s.Radial(64, 56, 60, c.Light(0.3), c.Shade(0.2)), ink::kInk.Str(), kIconLine});
}

// Returns a closed path rather than drawing it, so the caller picks the paint. It walks 2 * points
// corners at even angles, outer radius first: 5 points give 10 corners 36° apart. Turn is in
// radians; at 0 the first tip lies along +x, and a positive turn goes clockwise on screen because
// y grows downward.
std::string Star(double cx, double cy, int points, double outer, double inner, double turn = 0) {
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    // Even corners take the outer radius and odd ones the inner. The corner count is even by
    // construction, so the last corner is an inner one and the closing Z runs cleanly back to the
    // first tip.
    double a = turn + i * M_PI / points, r = i % 2 == 0 ? outer : inner;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

// Motifs, drawn in a 128 box facing +x, with the outline weight given.
void Flame(Svg& s, double w, double x, double y, double size) {
  const double k = size / 40;
  s.Path(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {5:.1f} Q{6:.1f} {7:.1f} {8:.1f} {9:.1f} Q{10:.1f} "
                     "{11:.1f} {12:.1f} {13:.1f} Q{14:.1f} {7:.1f} {0:.1f} {1:.1f} Z",
                     x, y - 40 * k, x + 30 * k, y - 14 * k, x + 22 * k, y + 8 * k, x + 20 * k, y + 24 * k, x,
                     y + 24 * k, x - 20 * k, y + 24 * k, x - 22 * k, y + 8 * k, x - 30 * k),
         Paint::Inked(kFlame, w));
  // The inner tongue is scaled by the same k and runs from 14k above y to 20k below it, so it ends
  // 4k short of the outer flame's base and leaves an orange edge there.
  s.Path(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {0:.1f} {4:.1f} Q{5:.1f} {3:.1f} {0:.1f} {1:.1f} Z", x,
                     y - 14 * k, x + 12 * k, y + 6 * k, y + 20 * k, x - 12 * k),
         Paint::Flat(kYolk));
}

void Boot(Svg& s, double w) {
  s.Path("M34 20 H70 V70 L98 82 Q106 88 102 100 H28 Q24 100 26 92 Z", Paint::Inked(Hex("#7a4a8a"), w));
  s.Path("M28 90 H104 V100 H28 Z", Paint::Flat(Hex("#4a2a5a")));
  // The sole strip just above covers the lower part of the first outline, so the same outline is
  // stroked again on top. The two path strings must stay identical, or a second edge will show.
  s.Path("M34 20 H70 V70 L98 82 Q106 88 102 100 H28 Q24 100 26 92 Z", Paint::Line(ink::kInk, w));
}

// The step flag changes the legs and nothing else, so the body stays still when the two frames
// alternate. The legs start at y 96, inside the body circle that reaches 104, and are drawn first
// so that the body hides their upper ends.
void BombCritter(Svg& s, double w, bool step) {
  s.Path(step ? "M44 96 l-6 14 M80 96 l8 14" : "M46 96 l2 14 M80 96 l-2 14", Paint::Line(ink::kInk, w + 2));
  s.Circle(62, 70, 34, Paint::Inked(Hex("#3a3456"), w));
  s.Path("M34 80 Q46 104 66 104 Q90 102 96 76 Q94 104 62 104 Q32 102 34 80 Z", Paint::Flat(ink::kInk));
  s.Path("M40 56 Q46 44 58 40", Paint::Line(Hex("#8a86b8"), 5));
  // A line has one stroke colour, so an outlined line is made of two passes: a wide ink line, then
  // a thinner coloured one along the same path. With w = 6 the ink is 7 px under a 3 px fuse,
  // which leaves 2 px of ink on either side.
  s.Path("M62 36 Q66 22 80 18", Paint::Line(ink::kInk, w + 1));
  s.Path("M62 36 Q66 22 80 18", Paint::Line(Hex("#c9a882"), 3));
  s.Path(Star(84, 16, 5, 11, 4), Paint::Inked(kYolk, w * 0.6));
  s.Circle(74, 64, 6, Paint::Flat(ink::kWhite));
  s.Circle(88, 64, 6, Paint::Flat(ink::kWhite));
  s.Circle(76, 65, 3, Paint::Flat(ink::kInk));
  s.Circle(90, 65, 3, Paint::Flat(ink::kInk));
  s.Path("M74 80 Q82 88 92 80", Paint::Line(ink::kWhite, 3));
}

void Mine(Svg& s, double w) {
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    // The legs spread 44 px sideways but 30 px up and down, so the circle they stand on looks
    // tilted away from the viewer. Leg 1, at 60°, ends at (86.0, 94.0). They start from a common
    // centre that the body, drawn afterwards, covers.
    s.Path(fmt::format("M64 68 L{:.1f} {:.1f}", 64 + 44 * std::cos(a), 68 + 30 * std::sin(a)),
           Paint::Line(ink::kInk, w + 4));
    s.Path(fmt::format("M64 68 L{:.1f} {:.1f}", 64 + 44 * std::cos(a), 68 + 30 * std::sin(a)),
           Paint::Line(ink::kSteel, 4));
  }
  s.Ellipse(64, 72, 34, 20, Paint::Inked(Hex("#5a6a5a"), w));
  // The same ellipse as the one before, 10 px higher and lighter: what stays visible of the lower
  // one becomes the side of the casing.
  s.Ellipse(64, 62, 34, 20, Paint::Inked(Hex("#7a8a6a"), w));
  s.Circle(64, 58, 8, Paint::Inked(ink::kRed, w * 0.6));
  s.Circle(62, 56, 3, Paint::Flat(ink::kWhite));
}

// The step flag swaps the wings between frames: without it the wing drawn first points up and the
// later one down, with it the other way round. The first wing goes under the tail and body and the
// second over them, which sets one behind the bird and one in front. The head comes after both so
// that no wing crosses it.
void Eagle(Svg& s, double w, bool step) {
  const Colour brown = Hex("#8a5a3a");
  s.Path(step ? "M48 64 Q40 96 12 108 Q26 90 20 82 Q34 80 40 64 Z" : "M48 60 Q34 24 4 18 Q18 34 12 44 Q28 46 40 62 Z",
         Paint::Inked(brown.Shade(0.15), w));
  s.Path("M34 66 Q12 56 4 66 Q14 70 6 80 Q24 78 36 74 Z", Paint::Inked(ink::kPaper, w));
  s.Path("M30 60 Q60 48 92 58 Q104 64 92 72 Q60 82 30 72 Z", Paint::Inked(brown, w));
  s.Path(step ? "M58 60 Q60 22 96 10 Q86 30 92 38 Q76 42 72 58 Z" : "M56 62 Q62 96 98 112 Q88 94 94 86 Q76 82 72 64 Z",
         Paint::Inked(brown.Light(0.1), w));
  s.Circle(100, 60, 14, Paint::Inked(ink::kPaper, w));
  s.Path("M110 54 Q126 58 118 70 Q114 64 108 64 Z", Paint::Inked(ink::kGold, w * 0.7));
  s.Circle(102, 56, 3, Paint::Flat(ink::kInk));
}

// Draws one curved arm and repeats it at quarter turns. An arm starts r above the centre and ends
// half of r to its right, so the middle is left open: at r = 110 the arms stop 55 px from the
// centre. The rotate transform counts in degrees, unlike the radians used with cos and sin
// elsewhere here.
void Swirl(Svg& s, double cx, double cy, double r, double w, Colour c) {
  for (int i = 0; i < 4; ++i) {
    s.Open(fmt::format("rotate({} {} {})", i * 90, cx, cy));
    s.Path(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", cx, cy - r, cx + r * 0.9, cy - r * 0.8,
                       cx + r * 0.5, cy),
           Paint::Line(c, w));
    s.Close();
  }
}

// The handle takes two passes and goes down before the blade, so that the blade covers its upper
// end. At w = 6 the ink line is 14 px wide under 6 px of wood, a 4 px edge on either side.
void Scythe(Svg& s, double w) {
  s.Path("M30 112 L84 20", Paint::Line(ink::kInk, w + 8));
  s.Path("M30 112 L84 20", Paint::Line(kWood.Shade(0.2), 6));
  s.Path("M80 28 Q60 6 18 16 Q50 22 64 44 Z", Paint::Inked(ink::kSteel, w));
  s.Path("M74 30 Q56 16 30 18", Paint::Line(ink::kWhite, 3));
}

void Sickle(Svg& s, double w) {
  s.Path("M36 104 L54 84", Paint::Line(ink::kInk, w + 8));
  s.Path("M36 104 L54 84", Paint::Line(kWood, 6));
  s.Path("M52 88 Q24 60 44 34 Q66 12 98 26 Q70 24 58 42 Q46 62 60 80 Z", Paint::Inked(ink::kSteel, w));
  s.Path("M52 40 Q62 28 80 26", Paint::Line(ink::kWhite, 3));
}

// Lies along y 64, from x 12 at the butt to 122 at the point, and 24 px to either side of that
// line at the blade's back. IcePickFx relies on these numbers to fit the pick to its smaller
// canvas.
void IcePick(Svg& s, double w) {
  s.Path("M12 64 H70", Paint::Line(ink::kInk, w + 10));
  s.Path("M12 64 H70", Paint::Line(kWood, 8));
  s.Path("M64 40 Q86 44 122 64 Q86 84 64 88 Q72 64 64 40 Z", Paint::Inked(kIce, w));
  s.Path("M70 56 Q92 58 112 64", Paint::Line(ink::kWhite, 3));
}

// The rock sits right of centre at (88, 66) and the tail streams to the left. Both tail layers
// come first, so the rock covers their joined end. The tail has an empty stroke of width 0, hence
// no ink edge: it reads as light, not as a solid thing.
void Meteor(Svg& s, double w) {
  s.Path("M4 28 Q50 40 84 50 L76 84 Q40 70 10 100 Q30 72 6 60 Q30 56 4 28 Z", Paint{kFlame.Str(), "", 0, 0.85});
  s.Path("M30 52 Q56 58 80 60 L76 76 Q52 72 30 82 Q42 70 30 52 Z", Paint::Flat(kYolk, 0.9));
  s.Circle(88, 66, 28, Paint::Inked(Hex("#6a4a50"), w));
  s.Path("M66 80 Q88 98 110 78 Q104 96 86 96 Q68 94 66 80 Z", Paint::Flat(Hex("#4a2a30")));
  s.Circle(96, 56, 6, Paint::Flat(Hex("#4a2a30")));
  s.Circle(80, 72, 4, Paint::Flat(Hex("#4a2a30")));
}

// A slim rocket with fins at the back and a flame behind, along +x.
void Missile(Svg& s, double w, Colour body, double length, double girth) {
  const double cy = 64, x0 = 64 - length / 2, x1 = 64 + length / 2, h = girth / 2;
  // The flame is a crescent: one curve bulges back and a shallower one returns. A quadratic curve
  // goes half way to its control point, so the control at x0 - 30 brings the flame to x0 - 17, and
  // the return curve passes x0 - 9.
  s.Path(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", x0 - 4, cy - h,
                     x0 - 30, cy, x0 - 4, cy + h, x0 - 14, cy, x0 - 4, cy - h),
         Paint::Flat(kFlame, 0.9));
  // Both fins go into one path and are drawn before the body, whose flanks run along the fins'
  // inner edges and cover that half of their outline.
  s.Path(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z",
                     x0 + 4, cy - h, x0 - 4, cy - h - 12, x0 + 20, cy - h, x0 + 4, cy + h, x0 - 4, cy + h + 12, x0 + 20,
                     cy + h),
         Paint::Inked(ink::kRed, w * 0.8));
  s.Path(fmt::format("M{:.1f} {:.1f} H{:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} H{:.1f} Z", x0,
                     cy - h, x1 - girth, x1 - 4, cy - h, x1 + 6, cy, x1 - 4, cy + h, x1 - girth, cy + h, x0),
         Paint::Inked(body, w));
  s.Path(fmt::format("M{:.1f} {:.1f} H{:.1f}", x0 + 6, cy - h * 0.4, x1 - girth), Paint::Line(body.Light(0.5), 3));
  s.Path(fmt::format("M{:.1f} {:.1f} V{:.1f}", x1 - girth, cy - h, cy + h), Paint::Line(ink::kRed, 4));
}

// Drawn on its own 128 px square, then placed and scaled. Dividing w by sx cancels the stretch
// across upright edges: at sx = 1.5 a weight of 4 is written as 2.67 and comes out 4 wide again.
// Neither scale may be 0.
void Wave(Svg& s, double w, double x0, double y0, double sx, double sy) {
  s.Open(fmt::format("translate({} {}) scale({} {})", x0, y0, sx, sy));
  s.Path("M4 120 Q20 80 52 64 Q80 48 100 24 Q120 8 124 36 Q112 26 104 42 Q116 52 108 70 Q96 100 124 120 Z",
         Paint::Inked(ink::kBlue, w / sx));
  s.Path("M4 120 Q30 96 64 90 Q90 86 108 70 Q96 100 124 120 Z", Paint::Flat(ink::kBlue.Shade(0.2)));
  s.Path("M100 24 Q120 8 124 36 Q112 26 104 42 Q98 34 100 24 Z", Paint::Flat(ink::kWhite));
  s.Path("M30 92 Q60 70 90 62", Paint::Line(ink::kGem.Light(0.4), 4 / sx));
  s.Close();
}

// The numbered fields let the left half reuse the right half's heights, which keeps the shield
// symmetric. It stands 2r high and 1.7r wide about (cx, cy). The cross grows with r, from 3.24 px
// at r = 18 to 5.04 at r = 28, while the outline keeps the weight it is given.
void Shield(Svg& s, double w, double cx, double cy, double r) {
  s.Path(fmt::format("M{0:.1f} {1:.1f} L{2:.1f} {3:.1f} Q{2:.1f} {4:.1f} {0:.1f} {5:.1f} Q{6:.1f} {4:.1f} {6:.1f} "
                     "{3:.1f} Z",
                     cx, cy - r, cx + r * 0.85, cy - r * 0.6, cy + r * 0.4, cy + r, cx - r * 0.85),
         Paint::Inked(ink::kSteel, w));
  s.Path(fmt::format("M{0:.1f} {1:.1f} V{2:.1f} M{3:.1f} {4:.1f} H{5:.1f}", cx, cy - r * 0.7, cy + r * 0.7,
                     cx - r * 0.55, cy - r * 0.1, cx + r * 0.55),
         Paint::Line(ink::kBlue, r * 0.18));
}

void Pistol(Svg& s, double w, double x, double y, bool flip) {
  // The mirror is applied before the move, so (x, y) marks the same spot on the gun either way and
  // flipping does not shift it. The muzzle is 26 px from that spot: right of it normally, left of
  // it when flipped.
  s.Open(flip ? fmt::format("translate({} {}) scale(-1 1)", x, y) : fmt::format("translate({} {})", x, y));
  s.Path("M-30 -14 H26 V2 H-4 L-10 26 H-28 L-20 2 H-30 Z", Paint::Inked(Hex("#5a5a6a"), w));
  s.Path("M-28 -12 H24", Paint::Line(ink::kSteel, 3));
  s.Path("M-4 2 Q-2 12 -12 12", Paint::Line(ink::kInk, 3));
  s.Close();
}

// The angle is in degrees, and the card turns about its own centre, so (cx, cy) holds at any
// angle. The suit is a plain diamond inside the same group and therefore turns with the card.
void Card(Svg& s, double w, double cx, double cy, double angle, Colour suit) {
  s.Open(fmt::format("rotate({} {} {})", angle, cx, cy));
  s.Rect(cx - 18, cy - 26, 36, 52, 5, Paint::Inked(ink::kPaper, w));
  s.Path(fmt::format("M{0} {1} L{2} {3} L{0} {4} L{5} {3} Z", cx, cy - 12, cx + 9, cy, cy + 12, cx - 9),
         Paint::Flat(suit));
  s.Close();
}

void Boomerang(Svg& s, double w) {
  s.Path("M20 34 Q64 24 104 40 Q112 46 104 54 Q72 46 50 60 Q42 90 50 108 Q42 116 34 108 Q16 70 20 34 Z",
         Paint::Inked(kWood.Light(0.1), w));
  s.Path("M26 40 Q64 30 100 44", Paint::Line(ink::kGold, 4));
  s.Path("M26 48 Q22 78 38 104", Paint::Line(kWood.Shade(0.3), 4));
}

// Returns an open path that swings to alternate sides of the straight line between its ends. From
// (4, 32) to (252, 32) in 9 steps with swing 18 it goes through (31.6, 14.0), then (59.1, 50.0),
// and so on. The ends must be two different points, because the sideways direction is divided by
// the distance between them.
std::string Zig(double x0, double y0, double x1, double y1, int steps, double swing) {
  std::string d = fmt::format("M{:.1f} {:.1f}", x0, y0);
  for (int i = 1; i <= steps; ++i) {
    // The last point gets no swing, so the bolt ends exactly on (x1, y1). The chain icon depends
    // on that to join two bolts at one spot.
    double t = static_cast<double>(i) / steps, off = (i == steps) ? 0 : (i % 2 == 0 ? swing : -swing);
    double nx = -(y1 - y0), ny = x1 - x0, len = std::hypot(nx, ny);
    d += fmt::format(" L{:.1f} {:.1f}", x0 + (x1 - x0) * t + nx / len * off, y0 + (y1 - y0) * t + ny / len * off);
  }
  return d;
}

// The ball is centred on (cx, cy) with two flame tongues behind it, mirrored about cy and parted
// by a notch at 2.6r. The tongues reach back 3.2r, so the whole drawing is 4.2r long and callers
// put the ball well right of centre.
void Fireball(Svg& s, double w, double cx, double cy, double r) {
  s.Path(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {5:.1f} Q{6:.1f} {7:.1f} {8:.1f} {9:.1f} Q{6:.1f} "
                     "{10:.1f} {4:.1f} {11:.1f} Q{2:.1f} {12:.1f} {0:.1f} {13:.1f} Z",
                     cx, cy - r, cx - r * 1.6, cy - r * 1.1, cx - r * 3.2, cy - r * 0.6, cx - r * 2, cy - r * 0.2,
                     cx - r * 2.6, cy, cy + r * 0.2, cy + r * 0.6, cy + r * 1.1, cy + r),
         Paint::Flat(kFlame, 0.85));
  s.Circle(cx, cy, r, Paint::Inked(Hex("#ff5a2a"), w));
  s.Circle(cx + r * 0.15, cy - r * 0.1, r * 0.55, Paint::Flat(kYolk));
  s.Circle(cx + r * 0.3, cy - r * 0.3, r * 0.2, Paint::Flat(ink::kWhite));
}

// Centred on (cx, cy) and len long, with its point towards +x. The back edge is notched: the
// corners lie at half of len behind the centre and the middle at 0.42 of it. The height follows
// from len as well, 0.18 of it to either side.
void Icicle(Svg& s, double w, double cx, double cy, double len) {
  s.Path(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z", cx + len / 2, cy, cx - len / 2,
                     cy - len * 0.18, cx - len * 0.42, cy, cx - len / 2, cy + len * 0.18),
         Paint::Inked(kIce, w));
  s.Path(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", cx + len / 2 - 6, cy - 1, cx - len * 0.35, cy - len * 0.08),
         Paint::Line(ink::kWhite, 2.5));
}

void Rhino(Svg& s, double w, bool step) {
  const Colour hide = Hex("#8a8aa0");
  // Ink and hide passes choose between the same two leg paths, so an edit to a leg has to be made
  // in both. The body is drawn later and covers the tops of the legs; only the legs depend on
  // step.
  s.Path(
      step ? "M30 92 l-10 20 M50 94 l8 18 M78 94 l-8 18 M96 92 l10 18" : "M30 92 v20 M50 94 v18 M78 94 v18 M96 92 v18",
      Paint::Line(ink::kInk, w + 10));
  s.Path(
      step ? "M30 92 l-10 20 M50 94 l8 18 M78 94 l-8 18 M96 92 l10 18" : "M30 92 v20 M50 94 v18 M78 94 v18 M96 92 v18",
      Paint::Line(hide.Shade(0.15), 8));
  s.Path("M16 70 Q16 44 52 42 Q84 40 98 56 Q104 88 80 98 H34 Q16 96 16 70 Z", Paint::Inked(hide, w));
  s.Path("M92 50 Q118 54 120 74 Q116 88 100 88 Q90 86 86 74 Z", Paint::Inked(hide, w));
  s.Path("M112 58 L124 30 L116 62 Z", Paint::Inked(ink::kPaper, w * 0.7));
  s.Path("M100 52 L104 40 L106 54 Z", Paint::Inked(ink::kPaper, w * 0.6));
  s.Circle(104, 66, 3, Paint::Flat(ink::kInk));
  s.Path("M22 84 Q56 100 92 88", Paint::Line(hide.Shade(0.3), 4));
  s.Path("M28 56 Q40 46 56 46", Paint::Line(hide.Light(0.5), 4));
  s.Path("M92 50 Q86 38 94 34 Q98 44 96 50 Z", Paint::Inked(hide, w * 0.7));
}

// The tail is a leaf that starts at the ball's front and comes to a point 3r behind its centre, 4r
// in total. At its middle it is 0.55r to either side, narrower than the ball that covers its front
// part, so no flame shows round the ball's face.
void Ember(Svg& s, double w, double cx, double cy, double r) {
  s.Path(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {1:.1f} Q{2:.1f} {5:.1f} {0:.1f} {1:.1f} Z", cx + r, cy,
                     cx - r, cy - r * 1.1, cx - r * 3, cy + r * 1.1),
         Paint::Flat(kFlame, 0.8));
  s.Circle(cx, cy, r, Paint::Inked(Hex("#ffb13a"), w));
  s.Circle(cx + r * 0.2, cy - r * 0.2, r * 0.45, Paint::Flat(kYolk));
}

void CrossBlade(Svg& s, double w, double cx, double cy, double r) {
  std::string d;
  for (int i = 0; i < 4; ++i) {
    // Each blade has a straight edge from the hub out to r at angle a, and a curved one that
    // returns to a quarter of r at a + 1.2 radians. That is about 69°, short of the 90° to the
    // next blade, so the four stay apart. For r = 44 the first tip is at (108, 64).
    double a = i * M_PI / 2, b = a + 0.5;
    d += fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z ", cx, cy, cx + r * std::cos(a),
                     cy + r * std::sin(a), cx + r * 0.5 * std::cos(b + 0.3), cy + r * 0.5 * std::sin(b + 0.3),
                     cx + r * 0.25 * std::cos(a + 1.2), cy + r * 0.25 * std::sin(a + 1.2));
  }
  s.Path(d, Paint::Inked(ink::kSteel, w));
  // Drawn last, since the blades meet in a point at the centre and the hub hides that joint.
  s.Circle(cx, cy, r * 0.2, Paint::Inked(ink::kRed, w * 0.8));
}

void Pool(Svg& s, double cx, double cy, double r, double w) {
  const Colour bile = Hex("#7acf4a");
  // The control points are uneven on purpose of shape: their distances differ from side to side,
  // so the outline comes out as a blob rather than a circle. Because they are fractions of r, the
  // same blob appears at icon and effect size.
  s.Path(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {5:.1f} Q{6:.1f} {7:.1f} {8:.1f} {9:.1f} Q{10:.1f} "
                     "{11:.1f} {12:.1f} {13:.1f} Q{14:.1f} {15:.1f} {0:.1f} {1:.1f} Z",
                     cx - r, cy, cx - r, cy - r * 0.8, cx - r * 0.1, cy - r * 0.9, cx + r * 0.9, cy - r, cx + r,
                     cy - r * 0.1, cx + r * 1.05, cy + r * 0.9, cx + r * 0.1, cy + r * 0.95, cx - r * 0.9, cy + r),
         Paint{bile.Str(), ink::kInk.Str(), w, 0.75});
  // The bubbles are given as offsets and sizes in fractions of r; for a pool at (128, 128) with r
  // = 70 the first is at (100, 107) with radius 11.2. The std::tuple on the first entry gives the
  // list its element type, so it must stay there if the entries are reordered.
  for (auto [dx, dy, k] : {std::tuple{-0.4, -0.3, 0.16}, {0.3, -0.1, 0.12}, {0.05, 0.4, 0.1}, {0.5, 0.45, 0.08}}) {
    s.Circle(cx + dx * r, cy + dy * r, k * r, Paint::Inked(bile.Light(0.4), w * 0.6));
  }
}

void Ring(Svg& s, double cx, double cy, double r, Colour c, double width, double opacity = 1) {
  s.Circle(cx, cy, r, Paint::Line(c, width, opacity));
}

// Effects.
Svg FireWalk() {
  Svg s(128, 128);
  // The glow fades to nothing at the canvas edge and has no rim, unlike the area effects that mark
  // their reach with a ring, so neighbouring patches can blend into one trail.
  s.Circle(64, 64, 62, Paint{s.Radial(64, 64, 62, kFlame, ink::kRed, 0.55, 0)});
  Flame(s, 4, 40, 70, 26);
  Flame(s, 4, 86, 64, 30);
  Flame(s, 4, 62, 92, 22);
  Flame(s, 4, 64, 44, 20);
  return s;
}

Svg BombMonsterFx(bool step) {
  Svg s(128, 128);
  // The shadow comes before the critter and does not depend on step, so it stays put when the two
  // frames alternate.
  s.Shadow(64, 114, 30, 6);
  BombCritter(s, 4, step);
  return s;
}

Svg MineFx() {
  Svg s(128, 128);
  s.Shadow(64, 80, 44, 10);
  Mine(s, 4);
  return s;
}

Svg EagleFx(bool step) {
  Svg s(128, 128);
  Eagle(s, 4, step);
  return s;
}

Svg BlackHoleFx() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kInk, ink::kPurple, 0.95, 0.15)});
  Swirl(s, 128, 128, 110, 8, ink::kPurple.Light(0.3));
  Swirl(s, 128, 128, 70, 6, ink::kGem);
  // Covers the inner ends of the second swirl: those arms stop 35 px from the centre, while this
  // disc with half its outline reaches 37. A smaller core would show the loose ends.
  s.Circle(128, 128, 34, Paint::Inked(ink::kInk, 6));
  Ring(s, 128, 128, 124, ink::kPurple.Light(0.4), 4, 0.8);
  return s;
}

// The death scythe circles its bearer: the blade's sweep is the whole disc that it hurts.
Svg ScytheFx() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kPurple, ink::kPurple, 0.1, 0.45)});
  s.Circle(128, 128, 122, Paint::Line(ink::kPurple.Light(0.4), 6, 0.8));
  // The blade's wake: a crescent trailing back from the blade round the circle it sweeps.
  s.Path("M40 214 A124 124 0 0 1 196 24 L186 46 A100 100 0 0 0 58 196 Z", Paint::Flat(ink::kWhite, 0.5));
  // The older part of the wake at half the strength of the part above. The two share the edge from
  // (40, 214) to (58, 196), so they must be moved together. Since the wake lies anticlockwise of
  // the blade, the picture suits a clockwise spin on screen.
  s.Path("M96 246 A124 124 0 0 1 40 214 L58 196 A100 100 0 0 0 102 224 Z", Paint::Flat(ink::kWhite, 0.25));
  s.Path("M128 128 L200 40", Paint::Line(ink::kInk, 12));
  s.Path("M128 128 L200 40", Paint::Line(kWood.Shade(0.2), 6));
  s.Path("M196 44 Q240 72 250 128 Q226 90 176 76 Z", Paint::Inked(ink::kSteel, 5));
  return s;
}

Svg SickleFx() {
  Svg s(96, 96);
  // Shrinks the 128 px motif to the 96 px canvas. The outline shrinks too, so 5 is passed to come
  // out at 3.75, close to the 4 of other effects.
  s.Open("scale(0.75)");
  Sickle(s, 5);
  s.Close();
  return s;
}

Svg IcePickFx() {
  Svg s(96, 48);
  // The rightmost transform acts first: x shrinks to three quarters, then the drawing moves up by
  // 40. The pick's centre line goes from y 64 to 24, the middle of the canvas, and its length from
  // 12..122 to 9..91.5. The height is left unscaled, so the pick looks stouter than in its icon.
  s.Open("translate(0 -40) scale(0.75 1)");
  IcePick(s, 4);
  s.Close();
  return s;
}

Svg MeteorFx() {
  Svg s(128, 128);
  Meteor(s, 4);
  return s;
}

Svg MissileFx(Colour body, double girth) {
  Svg s(96, 48);
  // Lifts the missile's centre line from y 64 to 24, the middle of the canvas. The fins stand 12
  // px out from the body, so the widest girth passed here, 22, puts their tips at y 1 and 47 of
  // 48; a fatter body would need a taller canvas.
  s.Open("translate(6 -40)");
  Missile(s, 3, body, 56, girth);
  s.Close();
  return s;
}

Svg WaveFx() {
  Svg s(256, 128);
  Wave(s, 4, 0, 0, 1, 1);
  // The second wave overlaps the first and is drawn over it. Stretched by 1.5 and moved by 64, it
  // covers x 70 to 250, so the two together fill the wide canvas as one swell.
  Wave(s, 4, 64, 0, 1.5, 1);
  return s;
}

Svg ShieldFx() {
  Svg s(64, 64);
  Shield(s, 4, 32, 32, 28);
  return s;
}

Svg ResurrectionFx() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kGold.Light(0.6), ink::kGold, 0.6, 0)});
  s.Rect(96, 0, 64, 256, 32, Paint{s.Vertical(0, 256, ink::kWhite, ink::kGold, 0, 0.7)});
  Ring(s, 128, 128, 120, ink::kGold, 6, 0.9);
  Ring(s, 128, 128, 90, ink::kWhite, 3, 0.7);
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    // The stars sit 100 px out with tips of 10, so they span 90 to 110 and fill the gap between
    // the two rings.
    s.Path(Star(128 + 100 * std::cos(a), 128 + 100 * std::sin(a), 4, 10, 3), Paint::Flat(ink::kWhite));
  }
  return s;
}

Svg ExplosionZoneFx() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, kFlame, ink::kRed, 0.25, 0.55)});
  Ring(s, 128, 128, 122, kFlame, 6, 0.9);
  for (auto [x, y, r] : {std::tuple{80.0, 90.0, 22.0},
                         {170.0, 80.0, 26.0},
                         {120.0, 170.0, 28.0},
                         {190.0, 170.0, 18.0},
                         {70.0, 160.0, 16.0}}) {
    Flame(s, 4, x, y, r);
  }
  s.Path("M60 120 L90 110 L110 130 M150 120 L180 128 L196 116", Paint::Line(ink::kRed.Shade(0.2), 4, 0.7));
  return s;
}

Svg PistolBullet() {
  Svg s(48, 24);
  s.Path("M2 12 H30", Paint::Line(kYolk, 6, 0.5));
  s.Rect(20, 6, 24, 12, 6, Paint::Inked(ink::kGold, 3));
  return s;
}

Svg CardFx() {
  Svg s(64, 64);
  // A quarter turn lays the card's long side along the flight path: it spans x 6 to 58 and y 14 to
  // 50. The short white strokes trail at its left end.
  Card(s, 3, 32, 32, 90, ink::kRed);
  s.Path("M2 32 H10 M4 20 H12 M4 44 H12", Paint::Line(ink::kWhite, 3, 0.6));
  return s;
}

Svg BoomerangFx() {
  Svg s(96, 96);
  s.Circle(48, 48, 46, Paint::Line(ink::kWhite, 4, 0.35));
  s.Open("scale(0.75)");
  Boomerang(s, 5);
  s.Close();
  return s;
}

Svg ChainFx() {
  Svg s(256, 64);
  // The same bolt three times, from a wide faint glow to a thin white core, so the arguments have
  // to match in the three calls. The bends lie at y 14 and 50; with half of the 22 px glow that
  // comes to 3 and 61, just inside the 64 px height.
  s.Path(Zig(4, 32, 252, 32, 9, 18), Paint::Line(ink::kGem, 22, 0.45));
  s.Path(Zig(4, 32, 252, 32, 9, 18), Paint::Line(kYolk, 10));
  s.Path(Zig(4, 32, 252, 32, 9, 18), Paint::Line(ink::kWhite, 4));
  s.Circle(252, 32, 10, Paint::Flat(ink::kWhite, 0.8));
  return s;
}

Svg GuidedFx() {
  Svg s(96, 48);
  s.Open("translate(6 -40)");
  Missile(s, 3, ink::kGreen.Light(0.2), 60, 18);
  s.Close();
  s.Circle(86, 24, 4, Paint::Flat(ink::kRed));
  return s;
}

Svg FireballFx() {
  Svg s(128, 64);
  s.Open("translate(0 -32)");
  Fireball(s, 4, 96, 64, 26);
  s.Close();
  return s;
}

Svg IcicleFx() {
  Svg s(64, 32);
  Icicle(s, 3, 32, 16, 60);
  return s;
}

Svg RhinoFx(bool step) {
  Svg s(128, 128);
  s.Shadow(64, 114, 48, 7);
  s.Path("M2 70 H14 M4 84 H14 M8 56 H16", Paint::Line(ink::kWhite, 4, 0.6));
  Rhino(s, 4, step);
  return s;
}

Svg BoostAura() {
  Svg s(256, 256);
  // Clear in the centre and stronger towards the rim, so the member standing inside is not tinted
  // over.
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kGold, ink::kGold, 0, 0.4)});
  Ring(s, 128, 128, 122, ink::kGold, 6, 0.9);
  for (auto [x, y] : {std::pair{64.0, 150.0}, {128.0, 110.0}, {190.0, 150.0}}) {
    // Relative steps trace the arrow from its tip, 18 px above y, to its foot 18 px below, which
    // centres it on the listed point.
    s.Path(fmt::format("M{0} {1} l-16 18 h10 v18 h12 v-18 h10 Z", x, y - 18), Paint::Inked(ink::kGold.Light(0.3), 4));
  }
  return s;
}

Svg IceBarrier() {
  Svg s(256, 256);
  s.Circle(128, 128, 124, Paint{s.Radial(128, 100, 124, kIce, ink::kGem, 0.2, 0.5)});
  std::string d;
  for (int i = 0; i < 12; ++i) {
    // Twelve corners 30° apart swing between 124 and 112 to make the jagged ice edge. The count
    // must stay even, or two outer corners would meet where the path closes. The 5 px line then
    // ends at 126.5, inside the canvas.
    double a = i * M_PI / 6, r = i % 2 == 0 ? 124 : 112;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", 128 + r * std::cos(a), 128 + r * std::sin(a));
  }
  s.Path(d + "Z", Paint::Line(ink::kWhite, 5, 0.9));
  s.Path("M60 70 Q90 40 130 36", Paint::Line(ink::kWhite, 8, 0.7));
  return s;
}

Svg GiantStomp() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, Hex("#c9a882"), Hex("#8a5a3a"), 0.1, 0.5)});
  Ring(s, 128, 128, 120, ink::kPaper, 8, 0.85);
  Ring(s, 128, 128, 80, ink::kPaper, 4, 0.5);
  for (int i = 0; i < 8; ++i) {
    // The 0.2 radian start keeps the cracks off the horizontal and vertical, and the extra 0.15 at
    // the middle point puts a kink in each, so they look broken rather than ruled.
    double a = i * M_PI / 4 + 0.2;
    s.Path(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f}", 128 + 30 * std::cos(a), 128 + 30 * std::sin(a),
                       128 + 60 * std::cos(a + 0.15), 128 + 60 * std::sin(a + 0.15), 128 + 96 * std::cos(a),
                       128 + 96 * std::sin(a)),
           Paint::Line(Hex("#5a3a2a"), 5));
  }
  return s;
}

// The perk skills and the thrown weapons. Area skills fill their canvas edge to edge, drawn as wide as
// their reach; the team skills' auras sit round a member.
Svg ShoutRing() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kRed, ink::kRed, 0, 0.35)});
  // Sixteen shallow teeth between 126 and 108 form the jagged rim, and the outer tips touch the
  // edge of the filled disc.
  s.Path(Star(128, 128, 16, 126, 108), Paint::Line(ink::kRed.Light(0.3), 6, 0.9));
  Ring(s, 128, 128, 84, ink::kWhite, 4, 0.5);
  return s;
}

Svg CurseRing() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kPurple, ink::kInk, 0.1, 0.55)});
  Ring(s, 128, 128, 120, ink::kPurple.Light(0.3), 6, 0.9);
  for (int i = 0; i < 6; ++i) {
    // The angle moves the skulls round the ring but does not turn them, so they stay upright. The
    // 0.5 radian start keeps them off the horizontal axis.
    const double a = i * M_PI / 3 + 0.5, x = 128 + 96 * std::cos(a), y = 128 + 96 * std::sin(a);
    s.Circle(x, y - 3, 11, Paint::Inked(ink::kPaper, 3));
    s.Circle(x - 4, y - 4, 3, Paint::Flat(ink::kInk));
    s.Circle(x + 4, y - 4, 3, Paint::Flat(ink::kInk));
  }
  return s;
}

// Drawn across the whole view: a hot glow with falling streaks, no ink, so that it stays soft when large.
Svg FireRain() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, kYolk, ink::kRed, 0.55, 0.15)});
  for (auto [x, y] : {std::pair{60.0, 50.0},
                      {150.0, 30.0},
                      {200.0, 110.0},
                      {90.0, 150.0},
                      {160.0, 170.0},
                      {40.0, 120.0},
                      {120.0, 90.0},
                      {210.0, 190.0}}) {
    // A thin triangle that runs from the drop up and to the left, so the drops appear to fall
    // towards the lower right. The bright head is drawn over its point.
    s.Path(fmt::format("M{0} {1} l-26 -34 l6 -3 Z", x, y), Paint::Flat(kFlame, 0.55));
    s.Circle(x, y, 7, Paint::Flat(kYolk, 0.9));
  }
  return s;
}

Svg ClockFace() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kSteel, ink::kBlue, 0.15, 0.45)});
  Ring(s, 128, 128, 118, ink::kWhite, 6, 0.85);
  for (int i = 0; i < 12; ++i) {
    // Tick 0 is at three o'clock and the count goes clockwise. With twelve ticks, 30° apart, the
    // start does not matter, as they are drawn alike.
    const double a = i * M_PI / 6;
    s.Path(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", 128 + 96 * std::cos(a), 128 + 96 * std::sin(a),
                       128 + 110 * std::cos(a), 128 + 110 * std::sin(a)),
           Paint::Line(ink::kWhite, 5, 0.8));
  }
  s.Path("M128 128 V56 M128 128 L176 152", Paint::Line(ink::kWhite, 8, 0.85));
  return s;
}

// A boost's aura in its colour, with three chevrons rising round its member.
Svg Aura(Colour c) {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, c, c, 0, 0.4)});
  Ring(s, 128, 128, 122, c, 6, 0.9);
  // The chevrons keep the positions of the arrows in BoostAura, so the auras look like one family.
  // The outline is a closed bent bar: 20 px to either side of the tip, with its inner notch 14 px
  // below it.
  for (auto [x, y] : {std::pair{64.0, 150.0}, {128.0, 110.0}, {190.0, 150.0}})
    s.Path(fmt::format("M{0} {1} l-20 20 l8 6 l12 -12 l12 12 l8 -6 Z", x, y - 24), Paint::Inked(c.Light(0.4), 4));
  return s;
}

void Ball(Svg& s, double w, double cx, double cy, double r) {
  // The gradient is centred a third of r up and to the left of the ball, which puts the highlight
  // there and makes the ball look round.
  s.Circle(cx, cy, r, Paint{s.Radial(cx - r / 3, cy - r / 3, r, ink::kPaper, ink::kRed), ink::kInk.Str(), w});
  s.Path(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", cx - r, cy, cx, cy + r / 2, cx + r, cy),
         Paint::Line(ink::kInk, w * 0.6));
}

void Shuriken(Svg& s, double w, double cx, double cy, double r) {
  // The turn of 45° sets the four points on the diagonals. At r = 30 they lie 21.2 px off centre
  // in x and y, while a spinning star still needs the full 30 px, which its 64 px canvas allows
  // for.
  s.Path(Star(cx, cy, 4, r, r * 0.3, M_PI / 4), Paint::Inked(ink::kSteel, w));
  s.Circle(cx, cy, r * 0.18, Paint::Inked(ink::kInk, w * 0.5));
}

Svg BallFx() {
  Svg s(64, 64);
  Ball(s, 4, 32, 32, 26);
  return s;
}

Svg ShurikenFx() {
  Svg s(64, 64);
  Shuriken(s, 4, 32, 32, 30);
  return s;
}

Svg BasicShotFx() {
  Svg s(64, 32);
  Ember(s, 3, 48, 16, 11);
  return s;
}

Svg CrossBladeFx() {
  Svg s(128, 128);
  s.Circle(64, 64, 62, Paint::Line(ink::kWhite, 4, 0.35));
  CrossBlade(s, 4, 64, 64, 60);
  return s;
}

// Sun Lance: a white-hot line with a cool edge, so it never reads as a boss beam; sliced along +x.
Svg LaserFx() {
  Svg s(512, 64);
  // The three bars share the centre line y 32 and narrow from 48 to 24 to 10 px. Their end radii
  // are at most 24, which matches the slice border given when this is added, so the rounded ends
  // keep their shape while the middle stretches.
  s.Rect(0, 8, 512, 48, 24, Paint::Flat(ink::kGem, 0.35));
  s.Rect(0, 20, 512, 24, 12, Paint::Flat(ink::kGold.Light(0.3)));
  s.Rect(0, 27, 512, 10, 5, Paint::Flat(ink::kWhite));
  return s;
}

Svg PoisonAreaFx() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, Hex("#7acf4a"), ink::kGreen, 0.2, 0.45)});
  s.Circle(128, 128, 122, Paint::Line(Hex("#7acf4a"), 5, 0.9));
  Pool(s, 128, 128, 70, 4);
  for (auto [x, y] : {std::pair{60.0, 70.0}, {196.0, 90.0}, {80.0, 196.0}, {190.0, 186.0}}) {
    s.Circle(x, y, 10, Paint::Inked(Hex("#aef07a"), 3));
  }
  return s;
}

Svg BlizzardFx() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, kIce, ink::kBlue.Light(0.3), 0.15, 0.5)});
  Swirl(s, 128, 128, 116, 6, ink::kWhite);
  for (int i = 0; i < 10; ++i) {
    // The angle grows by 0.63 radians, so ten flakes go round just once, while the radius cycles
    // through 40, 62, 84 and 106. Flake 5 has radius 62 and lands near (66.0, 127.5). The result
    // looks scattered but is the same on each run.
    double a = i * 0.63, r = 40 + (i % 4) * 22;
    double x = 128 + r * std::cos(a), y = 128 + r * std::sin(a);
    // One path holds both crosses of a flake: an upright one 12 px across and a diagonal one 8 px
    // across, both centred on (x, y).
    s.Path(fmt::format("M{0:.1f} {1:.1f} h12 m-6 -6 v12 M{2:.1f} {3:.1f} l8 8 m0 -8 l-8 8", x - 6, y, x - 4, y - 4),
           Paint::Line(ink::kWhite, 3));
  }
  return s;
}

// The light sword lies along +x with its hilt at the left end, to be swung around its bearer.
Svg LightSwordFx() {
  Svg s(256, 64);
  // A pale shape slightly larger than the blade, drawn first so that it shows as a glow round the
  // edges and past the tip. Blade, guard and grip share the centre line y 32, the axis the sword
  // lies on.
  s.Path("M40 32 L236 14 L254 32 L236 50 Z", Paint::Flat(ink::kGold.Light(0.5), 0.5));
  s.Path("M40 24 L232 20 L248 32 L232 44 L40 40 Z", Paint::Inked(ink::kPaper, 4));
  s.Path("M44 32 H236", Paint::Line(ink::kGold, 3));
  s.Rect(28, 10, 12, 44, 4, Paint::Inked(ink::kGold, 4));
  s.Rect(4, 26, 26, 12, 4, Paint::Inked(kWood, 4));
  return s;
}

/// The light sword standing on its hilt, for the blade that a range stretches upward.
Svg LightSwordBladeFx() {
  Svg s(64, 256);
  // Turns the lying sword upright: a point (x, y) goes to (y, 256 - x). The grip's end at x 4
  // lands at y 252 and the blade's tip at 248 lands at y 8. The shapes below repeat those of
  // LightSwordFx, so a change to the sword belongs in both.
  s.Open("translate(0 256) rotate(-90)");
  s.Path("M40 32 L236 14 L254 32 L236 50 Z", Paint::Flat(ink::kGold.Light(0.5), 0.5));
  s.Path("M40 24 L232 20 L248 32 L232 44 L40 40 Z", Paint::Inked(ink::kPaper, 4));
  s.Path("M44 32 H236", Paint::Line(ink::kGold, 3));
  s.Rect(28, 10, 12, 44, 4, Paint::Inked(ink::kGold, 4));
  s.Rect(4, 26, 26, 12, 4, Paint::Inked(kWood, 4));
  s.Close();
  return s;
}

// Icons.
using Motif = std::function<void(Svg&)>;

Svg Icon(Colour back, const Motif& draw) {
  Svg s(128, 128);
  IconBack(s, back);
  draw(s);
  return s;
}

}  // namespace

// Builds the icons first, under weapon_ names, then the effects under fx_ names. An icon and its
// effect share the rest of the name, as with weapon_meteor and fx_meteor, so a rename has to be
// made on both sides. The _step entries are second frames of the same drawing.
void AddWeaponFamilies(AssetSet& set) {
  const double w = kIconLine;
  auto icon = [&](const char* name, Colour back, const Motif& draw) {
    set.Add("weapons", fmt::format("weapon_{}", name), Icon(back, draw));
  };
  icon("basic_shot", ink::kRed.Shade(0.15), [&](Svg& s) {
    // Turns a motif that faces +x so that it points up and to the right; negative angles go
    // anticlockwise on screen. The pivot is the disc's centre, so the drawing stays on the disc.
    s.Open("rotate(-30 64 64)");
    Ember(s, w, 84, 64, 18);
    s.Close();
  });
  icon("cross_blade", ink::kPanel.Light(0.3), [&](Svg& s) { CrossBlade(s, w, 64, 64, 44); });
  icon("laser", ink::kGold.Shade(0.2), [&](Svg& s) {
    s.Path("M20 108 L108 20", Paint::Line(ink::kGem, 20, 0.6));
    s.Path("M20 108 L108 20", Paint::Line(ink::kWhite, 8));
    s.Path(Star(30, 98, 8, 22, 12), Paint::Inked(ink::kGold, w));
  });
  icon("poison_area", ink::kGreen.Shade(0.3), [&](Svg& s) { Pool(s, 64, 70, 40, w); });
  icon("blizzard", ink::kBlue.Light(0.1), [&](Svg& s) {
    // Three bars through the centre, 60° apart, make the six arms of the snowflake, as each bar
    // carries a tip at both ends.
    for (int i = 0; i < 3; ++i) {
      s.Open(fmt::format("rotate({} 64 64)", i * 60));
      s.Path("M64 22 V106 M56 30 L64 38 L72 30 M56 98 L64 90 L72 98", Paint::Line(ink::kInk, 12));
      s.Path("M64 22 V106 M56 30 L64 38 L72 30 M56 98 L64 90 L72 98", Paint::Line(ink::kWhite, 5));
      s.Close();
    }
  });
  icon("light_sword", ink::kPurple.Shade(0.2), [&](Svg& s) {
    // The move acts first and brings the sword's centre line from y 32 to 64, through the pivot,
    // so the turn lays it across the middle of the disc. This sword has its own shorter blade,
    // since the effect's is too long for an icon.
    s.Open("rotate(-45 64 64) translate(-8 32)");
    s.Path("M40 24 L112 20 L124 32 L112 44 L40 40 Z", Paint::Inked(ink::kPaper, w));
    s.Path("M44 32 H112", Paint::Line(ink::kGold, 4));
    s.Rect(28, 10, 12, 44, 4, Paint::Inked(ink::kGold, w));
    s.Rect(6, 26, 24, 12, 4, Paint::Inked(kWood, w));
    s.Close();
  });
  icon("fire_walk", ink::kRed, [&](Svg& s) {
    s.Open("translate(10 14) scale(0.8)");
    // The group shrinks the boot to 0.8, so the weight is raised by 1.25 to make up for it: 7.5 *
    // 0.8 is 6 again, equal to the flames drawn outside the group.
    Boot(s, w * 1.25);
    s.Close();
    Flame(s, w, 36, 92, 18);
    Flame(s, w, 94, 88, 22);
  });
  icon("bomb_monster", Hex("#e8843a"), [&](Svg& s) { BombCritter(s, w, false); });
  icon("mines", ink::kGreen.Shade(0.1), [&](Svg& s) { Mine(s, w); });
  icon("eagles", ink::kBlue, [&](Svg& s) { Eagle(s, w, false); });
  icon("black_hole", ink::kPurple, [&](Svg& s) {
    Swirl(s, 64, 64, 40, 8, ink::kPaper);
    // Hides the inner ends of the swirl, which stop 20 px from the centre; the disc reaches 21
    // with half its outline.
    s.Circle(64, 64, 18, Paint::Inked(ink::kInk, w));
  });
  icon("reaper_scythe", ink::kPanel.Light(0.25), [&](Svg& s) { Scythe(s, w); });
  icon("sickle", Hex("#5a8a5a"), [&](Svg& s) { Sickle(s, w); });
  icon("ice_pick", ink::kGem.Shade(0.2), [&](Svg& s) {
    s.Open("rotate(-30 64 64)");
    IcePick(s, w);
    s.Close();
  });
  icon("meteor", Hex("#8a4a5a"), [&](Svg& s) {
    s.Open("rotate(35 64 64)");
    Meteor(s, w);
    s.Close();
  });
  icon("meteor_shower", Hex("#6a3a5a"), [&](Svg& s) {
    // Three meteors coming down together: a shower, not a single strike.
    const double at[][3] = {{18, -10, 0.55}, {-22, 14, 0.5}, {6, 26, 0.62}};
    for (const auto& m : at) {
      // The first two numbers in a row offset a meteor's centre from the disc's, and the third is
      // its scale. Taking off 64 times the scale keeps the centre in place as the meteor shrinks:
      // the first row moves by (46.8, 18.8), which puts its centre at (82, 54).
      s.Open(fmt::format("translate({} {}) scale({}) rotate(55 64 64)", 64 + m[0] - 64 * m[2], 64 + m[1] - 64 * m[2],
                         m[2]));
      // Dividing by the scale restores the outline to 6 px; at 0.55 the weight passed is about
      // 10.9.
      Meteor(s, w / m[2]);
      s.Close();
    }
  });
  icon("sam_launcher", ink::kSteel.Shade(0.3), [&](Svg& s) {
    s.Open("rotate(-50 64 64)");
    Missile(s, w, ink::kPaper, 64, 22);
    s.Close();
    s.Path("M28 108 L52 84 M60 108 L52 84", Paint::Line(ink::kInk, w + 4));
    s.Path("M28 108 L52 84 M60 108 L52 84", Paint::Line(ink::kSteel, 4));
  });
  icon("tsunami", ink::kGem.Shade(0.15), [&](Svg& s) { Wave(s, w, 14, 14, 0.8, 0.8); });
  icon("spin_shield", ink::kBlue.Shade(0.1), [&](Svg& s) {
    s.Circle(64, 64, 36, Paint::Line(ink::kPaper, 4, 0.6));
    // The three shields sit close to the 36 px ring drawn before them, one on top and two below,
    // so the ring reads as their orbit.
    Shield(s, w, 64, 30, 18);
    Shield(s, w, 34, 82, 18);
    Shield(s, w, 94, 82, 18);
  });
  icon("resurrection", ink::kGold.Shade(0.1), [&](Svg& s) {
    // A winged heart under a halo: the fallen rise again.
    s.Path(
        "M38 60 Q20 36 4 40 Q12 50 8 56 Q20 58 16 68 Q28 68 28 78 Q34 76 40 80 Z M90 60 Q108 36 124 40 Q116 50 "
        "120 56 Q108 58 112 68 Q100 68 100 78 Q94 76 88 80 Z",
        Paint::Inked(ink::kPaper, w * 0.8));
    s.Path("M64 108 Q32 80 32 56 Q32 38 48 38 Q60 38 64 50 Q68 38 80 38 Q96 38 96 56 Q96 80 64 108 Z",
           Paint::Inked(ink::kRed, w));
    s.Path("M44 54 Q46 46 54 46", Paint::Line(ink::kWhite, 5, 0.8));
    s.Ellipse(64, 22, 22, 7, Paint::Line(ink::kInk, 10));
    s.Ellipse(64, 22, 22, 7, Paint::Line(ink::kGold.Light(0.4), 5));
  });
  icon("rocket_launcher", ink::kRed.Shade(0.1), [&](Svg& s) {
    s.Open("rotate(-20 64 64)");
    s.Rect(14, 50, 76, 28, 8, Paint::Inked(Hex("#5a6a5a"), w));
    Missile(s, w, ink::kSteel, 40, 20);
    s.Close();
  });
  icon("explosion_zone", Hex("#c8642e"), [&](Svg& s) {
    s.Ellipse(64, 84, 46, 18, Paint{kFlame.Str(), ink::kInk.Str(), w, 0.8});
    // The flames go from back to front: the one standing lowest is drawn last and overlaps the
    // others.
    Flame(s, w, 44, 76, 18);
    Flame(s, w, 84, 72, 22);
    Flame(s, w, 64, 90, 14);
  });
  icon("dual_pistols", ink::kPanel.Light(0.3), [&](Svg& s) {
    Pistol(s, w, 46, 54, true);
    Pistol(s, w, 82, 78, false);
  });
  icon("card_fan", ink::kPurple.Shade(0.1), [&](Svg& s) {
    // Cards overlap from left to right. The outer two lean 24° away from the middle and sit 8 px
    // lower, which gives the fan its arc.
    Card(s, w, 40, 70, -24, ink::kRed);
    Card(s, w, 64, 62, 0, ink::kInk);
    Card(s, w, 88, 70, 24, ink::kRed);
  });
  icon("boomerang", ink::kGreen, [&](Svg& s) { Boomerang(s, w); });
  icon("chain_lightning", ink::kBlue.Shade(0.2), [&](Svg& s) {
    // The first bolt ends where the second starts, at (60, 78), because Zig does not swing its end
    // points. The three gems below are placed on these same points, so the two lists must be
    // changed together.
    std::string d = Zig(20, 40, 60, 78, 4, 8) + " " + Zig(60, 78, 104, 46, 4, 8);
    s.Path(d, Paint::Line(ink::kInk, 14));
    s.Path(d, Paint::Line(kYolk, 6));
    for (auto [x, y] : {std::pair{20.0, 40.0}, {60.0, 78.0}, {104.0, 46.0}})
      s.Circle(x, y, 9, Paint::Inked(ink::kGem, w));
  });
  icon("guided_missile", ink::kGreen.Shade(0.2), [&](Svg& s) {
    s.Circle(96, 34, 16, Paint::Line(ink::kRed, 5));
    s.Path("M96 12 V22 M96 46 V56 M74 34 H84 M108 34 H118", Paint::Line(ink::kRed, 4));
    s.Open("rotate(-30 64 64) translate(-6 10)");
    Missile(s, w, ink::kGreen.Light(0.3), 56, 20);
    s.Close();
  });
  icon("fireball", Hex("#8a2a2a"), [&](Svg& s) {
    s.Open("rotate(-30 64 64)");
    Fireball(s, w, 78, 64, 24);
    s.Close();
  });
  icon("icicle_ring", ink::kGem.Shade(0.25), [&](Svg& s) {
    for (int i = 0; i < 6; ++i) {
      s.Open(fmt::format("rotate({} 64 64)", i * 60));
      // The icicle lies to the right of the centre with its point outward, and the rotation copies
      // it round. It spans 15 to 49 px from the centre, so it clears the hub, which reaches 13
      // with its outline, and stays on the 56 px disc.
      Icicle(s, w * 0.8, 96, 64, 34);
      s.Close();
    }
    s.Circle(64, 64, 10, Paint::Inked(ink::kPaper, w));
  });
  icon("rhino_stampede", Hex("#c9a882"), [&](Svg& s) {
    s.Open("translate(4 0)");
    Rhino(s, w, false);
    s.Close();
  });
  icon("team_boost", ink::kGold.Shade(0.15), [&](Svg& s) {
    s.Path("M64 14 L104 58 H80 V108 H48 V58 H24 Z", Paint::Inked(ink::kPaper, w));
    s.Path("M64 28 L90 56", Paint::Line(ink::kWhite, 4));
  });
  icon("ice_barrier", ink::kGem.Shade(0.1), [&](Svg& s) {
    s.Path("M16 100 Q16 24 64 22 Q112 24 112 100 Z", Paint{kIce.Str(), ink::kInk.Str(), w, 0.9});
    s.Path("M30 66 Q40 38 64 34", Paint::Line(ink::kWhite, 6));
    // Drawn after the dome to give it a flat ground line across its full width.
    s.Path("M16 100 H112", Paint::Line(ink::kInk, w));
    s.Path("M50 62 L64 48 L78 62 M64 48 V90", Paint::Line(ink::kBlue, 5));
  });
  icon("giant", Hex("#8a5a3a"), [&](Svg& s) {
    s.Path(
        "M30 104 Q24 64 38 50 V30 Q38 22 46 22 Q54 22 54 30 V46 H58 V24 Q58 16 66 16 Q74 16 74 24 V46 H78 V30 "
        "Q78 22 86 22 Q94 22 94 30 V64 Q100 56 106 60 Q112 66 104 80 Q94 100 86 104 Z",
        Paint::Inked(Hex("#f0b890"), w));
    s.Path("M20 112 H108", Paint::Line(ink::kInk, w));
    s.Path("M14 100 l-8 -8 M114 100 l8 -8 M10 112 h-8 M118 112 h8", Paint::Line(ink::kPaper, 5));
  });

  icon("intimidate", ink::kRed.Shade(0.1), [&](Svg& s) {
    s.Path(Star(64, 64, 10, 46, 30), Paint::Inked(ink::kRed.Light(0.3), w));
    s.Path("M58 40 h12 l-3 34 h-6 Z", Paint::Inked(ink::kPaper, 4));
    s.Circle(64, 86, 6, Paint::Inked(ink::kPaper, 4));
  });
  icon("curse_of_death", ink::kPurple.Shade(0.3), [&](Svg& s) {
    s.Path("M30 60 Q30 22 64 22 Q98 22 98 60 Q98 78 86 84 V100 H42 V84 Q30 78 30 60 Z", Paint::Inked(ink::kPaper, w));
    s.Circle(50, 60, 10, Paint::Flat(ink::kInk));
    s.Circle(78, 60, 10, Paint::Flat(ink::kInk));
    s.Path("M56 100 V90 M64 100 V90 M72 100 V90", Paint::Line(ink::kInk, 4));
  });
  icon("armageddon", Hex("#8a2a1a"), [&](Svg& s) {
    s.Path("M14 100 H114", Paint::Line(ink::kInk, w));
    s.Path("M40 100 l8 -10 l-6 -6 M84 100 l-6 -12 l8 -4", Paint::Line(ink::kInk, 4));
    Flame(s, w, 44, 44, 20);
    Flame(s, w, 86, 34, 24);
    Flame(s, w, 70, 74, 16);
  });
  icon("time_stop", ink::kBlue.Shade(0.2), [&](Svg& s) {
    s.Circle(64, 66, 42, Paint::Inked(ink::kPaper, w));
    s.Path("M64 66 V38 M64 66 L84 76", Paint::Line(ink::kInk, w));
    s.Path("M52 16 h24 M64 16 v8", Paint::Line(ink::kInk, w));
  });
  icon("heal", ink::kGreen.Shade(0.15), [&](Svg& s) {
    s.Path("M50 24 h28 v26 h26 v28 h-26 v26 h-28 v-26 h-26 v-28 h26 Z", Paint::Inked(ink::kPaper, w));
    s.Path("M58 34 v22", Paint::Line(ink::kGreen.Light(0.4), 4));
  });
  icon("enrage", ink::kRed.Shade(0.2), [&](Svg& s) {
    s.Path("M36 104 V62 Q36 44 52 44 H84 Q96 44 96 58 V70 Q96 104 64 104 Z", Paint::Inked(Hex("#f0b890"), w));
    s.Path("M52 44 V60 M68 44 V60 M84 44 V60", Paint::Line(ink::kInk, 4));
    s.Path("M40 34 l-10 -14 M64 30 V14 M88 34 l10 -14", Paint::Line(kFlame, 6));
  });
  icon("sonic", ink::kGem.Shade(0.2), [&](Svg& s) {
    Boot(s, w);
    s.Path("M12 50 h26 M8 66 h24 M12 82 h20", Paint::Line(ink::kWhite, 5));
  });
  icon("throwing_ball", ink::kRed.Shade(0.3), [&](Svg& s) {
    Ball(s, w, 64, 36, 16);
    Ball(s, w, 64, 68, 16);
    Ball(s, w, 64, 100, 14);
  });
  icon("rocket_fire", ink::kRed.Shade(0.25), [&](Svg& s) {
    for (int i = 0; i < 3; ++i) {
      // Scaling by 0.7 takes the missile's centre from 64 to 44.8, so the move of 19 brings it
      // back to x 63.8. The three rows come out at y 33.8, 63.8 and 93.8, evenly spaced about the
      // middle of the disc.
      s.Open(fmt::format("translate(19 {}) scale(0.7)", -11 + i * 30));
      Missile(s, w, ink::kSteel, 40, 18);
      s.Close();
    }
  });
  icon("throwing_shuriken", ink::kPanel.Light(0.2), [&](Svg& s) { Shuriken(s, w, 64, 64, 46); });

  set.Add("effects", "fx_basic_shot", BasicShotFx());
  set.Add("effects", "fx_cross_blade", CrossBladeFx());
  // The slice border keeps the 24 px ends of the beam unstretched, which is as much as the widest
  // bar's corner radius needs. A change to the radii in LaserFx has to be matched here.
  set.Add("effects", "fx_laser", LaserFx(), Slice{24, 24, 24, 24});
  set.Add("effects", "fx_poison_area", PoisonAreaFx());
  set.Add("effects", "fx_blizzard", BlizzardFx());
  set.Add("effects", "fx_light_sword", LightSwordFx());
  set.Add("effects", "fx_light_sword_blade", LightSwordBladeFx());
  set.Add("effects", "fx_fire_walk", FireWalk());
  set.Add("effects", "fx_bomb_monster", BombMonsterFx(false));
  // Same canvas, shadow and body as the entry before, with the legs in their other position, so
  // the two can be swapped without a jump.
  set.Add("effects", "fx_bomb_monster_step", BombMonsterFx(true));
  set.Add("effects", "fx_mines", MineFx());
  set.Add("effects", "fx_eagles", EagleFx(false));
  set.Add("effects", "fx_eagles_step", EagleFx(true));
  set.Add("effects", "fx_black_hole", BlackHoleFx());
  set.Add("effects", "fx_reaper_scythe", ScytheFx());
  set.Add("effects", "fx_sickle", SickleFx());
  set.Add("effects", "fx_ice_pick", IcePickFx());
  set.Add("effects", "fx_meteor", MeteorFx());
  set.Add("effects", "fx_meteor_shower", MeteorFx());  // the shower rains the same rocks
  // The missile effects share one builder and differ in body colour and girth: 14 for this slim
  // one, 22 for the rocket launcher and 16 for rocket fire.
  set.Add("effects", "fx_sam_launcher", MissileFx(ink::kPaper, 14));
  set.Add("effects", "fx_tsunami", WaveFx());
  set.Add("effects", "fx_spin_shield", ShieldFx());
  set.Add("effects", "fx_resurrection", ResurrectionFx());
  set.Add("effects", "fx_rocket_launcher", MissileFx(ink::kSteel, 22));
  set.Add("effects", "fx_explosion_zone", ExplosionZoneFx());
  set.Add("effects", "fx_dual_pistols", PistolBullet());
  set.Add("effects", "fx_card_fan", CardFx());
  set.Add("effects", "fx_boomerang", BoomerangFx());
  set.Add("effects", "fx_chain_lightning", ChainFx());
  set.Add("effects", "fx_guided_missile", GuidedFx());
  set.Add("effects", "fx_fireball", FireballFx());
  set.Add("effects", "fx_icicle_ring", IcicleFx());
  set.Add("effects", "fx_rhino_stampede", RhinoFx(false));
  set.Add("effects", "fx_rhino_stampede_step", RhinoFx(true));
  set.Add("effects", "fx_team_boost", BoostAura());
  set.Add("effects", "fx_ice_barrier", IceBarrier());
  set.Add("effects", "fx_giant", GiantStomp());
  set.Add("effects", "fx_intimidate", ShoutRing());
  set.Add("effects", "fx_curse_of_death", CurseRing());
  set.Add("effects", "fx_armageddon", FireRain());
  set.Add("effects", "fx_time_stop", ClockFace());
  set.Add("effects", "fx_enrage", Aura(ink::kRed.Light(0.1)));
  set.Add("effects", "fx_sonic", Aura(ink::kGem));
  set.Add("effects", "fx_rocket_fire", MissileFx(ink::kRed.Light(0.2), 16));
  set.Add("effects", "fx_throwing_ball", BallFx());
  set.Add("effects", "fx_throwing_shuriken", ShurikenFx());
}

}  // namespace artgen
