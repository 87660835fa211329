// The hero generator. A hero is assembled from a body, a head piece, a face mark, a weapon in hand and a
// palette; hero k takes head piece k mod 10 and face mark k / 10, so no two of the sixty share both and
// even the portraits, which crop the body and most of the weapon, differ in outline, not only in colour.
// The weapon shifts with every ten as well. Drawn facing right and mirrored, so that every actor in the
// game faces left.
#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// Make casts plain numbers to the enums here, so the order of the values decides which hero gets
// what, and its moduli (5 bodies, 10 heads, 8 weapons, 6 marks) must equal their sizes. Inserting
// or moving a value redraws existing heroes.
enum class Body { kTunic, kRobe, kPlate, kScarf, kCape };
enum class Head { kCrestHelm, kPointHat, kHood, kHornHelm, kSpikes, kCrown, kBandana, kBeastHood, kBrimHat, kTopknot };
enum class Weapon { kSword, kStaff, kBow, kAxe, kSpear, kHammer, kDaggers, kWand };
/// What sets the six heroes of one head piece apart in a close-up.
enum class Mark { kNone, kMoustache, kEyePatch, kGoggles, kScar, kBeard };

// Main colours the clothes and most hats; accent goes to belts, plumes, scarves, shields and other
// trim.
struct Outfit {
  Colour main, accent;
};

// The complete recipe for one figure. Make fills it from the number, and the drawing functions
// only read it, so both walking frames and the portrait show the same hero.
struct Hero {
  Body body;
  Head head;
  Mark mark;
  Weapon weapon;
  Outfit outfit;
  Colour skin, hair;
};

const Colour kBoot = Colour::Hex("#59628a");
const Colour kWood = Colour::Hex("#8a5a3a");
const Colour kSteelShade = Colour::Hex("#9aa6c9");

// Symmetrical about x 64. It is the bare head in Face and, painted in steel, the shell of the
// crest helm, so a change here alters both.
constexpr const char* kHeadShape = "M33 50 Q33 18 64 18 Q95 18 95 50 V62 Q95 78 64 78 Q33 78 33 62 Z";
constexpr const char* kChin = "M35 56 Q40 70 66 72 Q86 72 93 64 Q90 76 64 76 Q36 76 35 62 Z";
// The fringe's lower edge passes y 36 at x 64, which leaves the eyes, starting at y 52, uncovered.
// Hats and bands are painted over this cap.
constexpr const char* kHairCap = "M31 56 Q26 14 66 14 Q99 16 97 46 Q84 34 64 36 Q50 38 46 58 Q40 50 31 56 Z";

// Depends on k alone, so a number gives the same hero on each call. Hero 37 gets head 7 (beast
// hood), mark 3 (goggles), weapon (3 + 7) % 8 = 2 (bow), body (111 + 3) % 5 = 4 (cape) and outfit
// (185 + 9) % 8 = 2 (green and gold). k must not be negative, since % keeps the sign and would
// index before the arrays. From 60 on, pairs of head and mark repeat.
Hero Make(int k) {
  const Outfit outfits[] = {
      {ink::kBlue, ink::kGold},
      {ink::kRed, ink::kPaper},
      {ink::kGreen, ink::kGold},
      {ink::kPurple, ink::kGem},
      {ink::kGold, ink::kRed},
      {Colour::Hex("#2fa39a"), ink::kPaper},
      {Colour::Hex("#e8843a"), ink::kBlue},
      {Colour::Hex("#d75a8c"), ink::kGold},
  };
  const Colour skins[] = {Colour::Hex("#ffd2a8"), Colour::Hex("#eab48a"), Colour::Hex("#c98a62"),
                          Colour::Hex("#94603f")};
  const Colour hairs[] = {Colour::Hex("#5a3a28"), Colour::Hex("#ffd24a"), Colour::Hex("#3a2f4a"),
                          Colour::Hex("#d9603d"), Colour::Hex("#e6e0f0")};
  // The enum members start without a value, so each one has to be assigned below; a field added to
  // Hero needs its own line here.
  Hero h;
  h.head = static_cast<Head>(k % 10);
  h.mark = static_cast<Mark>(k / 10 % 6);
  h.weapon = static_cast<Weapon>((k / 10 + k % 10) % 8);
  h.body = static_cast<Body>((k * 3 + k / 10) % 5);
  // Stepping by 5 through eight outfits gives eight neighbours within a ten different colours. Ten
  // heroes further on, the index moves by 53 % 8 = 5, so the six heroes who share a head piece
  // also differ in outfit: 0, 5, 2, 7, 4, 1 for heroes 0 to 50.
  h.outfit = outfits[(k * 5 + k / 10 * 3) % 8];
  // The product is formed before the integer division, which makes the steps uneven: heroes 0 to 4
  // get tones 0, 2, 0, 3, 1. Written as 7 / 3 * k it would step by 2 and reach just two of the
  // four tones.
  h.skin = skins[(k * 7 / 3) % 4];
  // This is the body's formula plus one, so hair colour is tied to body: a tunic, for example,
  // comes with the second hair colour.
  h.hair = hairs[(k * 3 + 1 + k / 10) % 5];
  return h;
}

Paint Ink(Colour c) { return Paint::Inked(c); }

// y is the top of the eyes, which are 7 long and stand at x 66 and 82, right of the head's centre,
// so that the face looks right until Draw mirrors it. The cheek follows 13 below.
void Eyes(Svg& s, double y = 52) {
  s.Path(fmt::format("M66 {0} v7 M82 {0} v7", y), Paint::Line(ink::kInk, 5));
  s.Ellipse(88, y + 13, 4, 2.5, Paint::Flat(ink::kRed, 0.35));
}

void Face(Svg& s, const Hero& h) {
  s.Path(kHeadShape, Ink(h.skin));
  s.Path(kChin, Paint::Flat(h.skin.Shade(0.2)));
  Eyes(s);
}

// What of a head piece sits behind the body: long hair, hood points, bandana tails.
void HeadBehind(Svg& s, const Hero& h) {
  // Draw calls this before Torso, so the clothes cover the lower ends of these shapes. The
  // matching front part is in HeadFront, and a change to one of these head pieces usually touches
  // both.
  switch (h.head) {
    case Head::kCrown:
      s.Path("M30 50 Q26 16 64 14 Q100 16 98 50 L100 96 Q88 102 80 92 L78 64 H48 L46 98 Q34 102 26 94 Z", Ink(h.hair));
      break;
    case Head::kBandana:
      s.Path("M36 36 Q18 36 6 50 Q20 48 26 52 Q16 58 14 70 Q30 58 40 44 Z", Ink(h.outfit.accent));
      break;
    case Head::kHood: s.Path("M36 28 Q12 26 4 50 Q20 42 32 52 Z", Ink(h.outfit.main.Shade(0.1))); break;
    default: break;
  }
}

// Each case paints from back to front: usually the face, then hair, then the hat. The crest helm
// and the two hoods skip Face, because they cover the head and paint a skin-coloured opening with
// eyes of its own.
void HeadFront(Svg& s, const Hero& h) {
  const Colour steel = ink::kSteel;
  switch (h.head) {
    case Head::kCrestHelm:
      s.Path("M38 26 Q44 0 70 2 Q94 4 94 24 Q80 14 64 18 Q48 18 38 26 Z", Ink(h.outfit.accent));
      s.Path(kHeadShape, Ink(steel));
      s.Path(kChin, Paint::Flat(kSteelShade));
      s.Path("M50 44 H90 V60 Q90 70 70 70 Q50 70 50 60 Z", Ink(h.skin));
      s.Path("M42 38 Q46 26 58 25", Paint::Line(ink::kWhite, 4));
      Eyes(s);
      break;
    case Head::kPointHat:
      Face(s, h);
      s.Path(kHairCap, Ink(h.hair));
      s.Path("M38 34 Q50 16 46 -0 Q62 2 72 14 Q84 24 90 34 Z", Ink(h.outfit.main));
      s.Path("M46 -0 Q62 2 72 14 Q84 24 90 34 H78 Q70 16 46 0 Z", Paint::Flat(h.outfit.main.Shade()));
      s.Path("M16 38 Q64 22 112 36 Q64 50 16 38 Z", Ink(h.outfit.main));
      s.Path("M40 31 Q64 24 88 30 L88 35 Q64 29 40 36 Z", Paint::Flat(h.outfit.accent));
      break;
    case Head::kHood:
      s.Path("M28 64 Q22 12 64 10 Q102 12 100 56 Q100 82 70 82 Q38 82 28 64 Z", Ink(h.outfit.main));
      s.Path("M30 64 Q44 80 70 80 Q96 80 99 60 Q100 84 70 84 Q38 84 30 64 Z", Paint::Flat(h.outfit.main.Shade()));
      s.Path("M52 44 Q54 32 74 32 Q94 34 94 54 Q94 72 74 72 Q52 72 52 56 Z", Ink(h.skin));
      s.Path("M44 28 Q52 18 64 16", Paint::Line(h.outfit.main.Light(0.4), 4));
      // The opening runs from y 32 to 72, so the eyes are raised from 52 to 48 to sit well in it.
      // FaceMark relies on the same number.
      Eyes(s, 48);
      break;
    case Head::kHornHelm:
      Face(s, h);
      s.Path("M56 64 Q56 94 76 96 Q98 92 96 60 Q80 70 56 64 Z", Ink(h.hair));
      s.Path("M36 34 Q14 28 12 4 Q28 16 40 22 Z M92 34 Q114 28 116 4 Q100 16 88 22 Z", Ink(ink::kPaper));
      s.Path("M31 48 Q31 14 64 14 Q97 14 97 48 Z", Ink(steel));
      s.Path("M31 46 H97", Paint::Line(ink::kGold, 6));
      // The dome's outline is stroked a second time because the gold band, which runs its full
      // width from x 31 to 97, has just painted over the ink at both sides.
      s.Path("M31 48 Q31 14 64 14 Q97 14 97 48 Z", Paint::Line(ink::kInk, 4));
      s.Path("M44 32 Q48 22 60 20", Paint::Line(ink::kWhite, 4));
      break;
    case Head::kSpikes:
      Face(s, h);
      s.Path(
          "M30 58 L18 42 L32 36 L22 18 L42 22 L44 2 L58 16 L72 0 L76 18 L96 8 L90 26 L106 32 L94 42 Q82 34 64 36 "
          "Q48 40 46 58 Q38 50 30 58 Z",
          Ink(h.hair));
      s.Path("M50 30 L60 20", Paint::Line(h.hair.Light(0.4), 4));
      break;
    case Head::kCrown:
      Face(s, h);
      s.Path("M32 50 Q30 16 64 16 Q96 16 96 44 Q80 30 60 32 Q46 34 40 52 Z", Ink(h.hair));
      s.Path("M44 22 L42 2 L54 12 L64 -2 L74 12 L86 2 L84 22 Z", Ink(ink::kGold));
      s.Circle(64, 16, 4, Paint::Flat(ink::kRed));
      break;
    case Head::kBandana:
      Face(s, h);
      s.Path(kHairCap, Ink(h.hair));
      s.Path("M30 42 Q32 16 64 16 Q96 16 98 40 Q64 30 30 42 Z", Ink(h.outfit.accent));
      s.Circle(48, 28, 3, Paint::Flat(h.outfit.main));
      s.Circle(74, 24, 3, Paint::Flat(h.outfit.main));
      break;
    // The braces give fur a scope of its own; without them the later case labels would jump past
    // its initialisation, which C++ does not allow.
    case Head::kBeastHood: {
      Colour fur = h.outfit.main.Mix(Colour::Hex("#a0704a"), 0.55);
      s.Path("M36 30 L30 0 L56 16 Z M74 14 L100 0 L94 30 Z", Ink(fur));
      s.Path("M38 24 L35 8 L49 17 Z M80 16 L95 8 L92 24 Z", Paint::Flat(Colour::Hex("#f29aa8")));
      s.Path("M28 62 Q24 14 64 12 Q102 14 100 56 Q100 82 70 82 Q38 82 28 62 Z", Ink(fur));
      s.Path("M48 46 Q50 30 74 30 Q96 32 96 54 Q96 74 74 74 Q48 74 48 58 Z", Ink(h.skin));
      Eyes(s, 48);
      break;
    }
    case Head::kBrimHat:
      Face(s, h);
      s.Path(kHairCap, Ink(h.hair));
      s.Path("M36 38 Q34 10 64 10 Q94 10 92 38 Z", Ink(h.outfit.main));
      s.Path("M36 32 H92 V38 H36 Z", Paint::Flat(h.outfit.accent));
      s.Path("M4 44 Q64 24 124 40 Q64 56 4 44 Z", Ink(h.outfit.main.Shade(0.15)));
      s.Path("M42 30 Q20 22 16 0 Q36 10 48 26 Z", Ink(h.outfit.accent));
      break;
    case Head::kTopknot:
      Face(s, h);
      s.Circle(56, 12, 13, Ink(h.hair));
      s.Path(kHairCap, Ink(h.hair));
      s.Path("M32 42 Q64 28 96 40", Paint::Line(ink::kInk, 11));
      // The narrower stroke on the same curve leaves (11 - 5) / 2 = 3 units of ink on either side
      // as an outline.
      s.Path("M32 42 Q64 28 96 40", Paint::Line(h.outfit.accent, 5));
      break;
  }
}

// Drawn over the head piece, so that a helm's visor or a hood's rim does not hide it.
void FaceMark(Svg& s, const Hero& h) {
  // Must agree with the heights HeadFront passes to Eyes: 48 in the two hoods, the default 52
  // elsewhere. Every mark below is placed relative to it, so moving the eyes in one place only
  // would leave patches and goggles off the face.
  const double y = h.head == Head::kHood || h.head == Head::kBeastHood ? 48 : 52;  // the eyes' top
  switch (h.mark) {
    case Mark::kNone: break;
    case Mark::kMoustache:
      // With y at 52 the moustache runs from (62, 70) over a peak at (75, 66) to (90, 70), and
      // returns through (75, 70), so it is 4 thick in the middle.
      s.Path(fmt::format("M62 {0} Q68 {1} 75 {2} Q82 {1} 90 {0} Q84 {3} 75 {4} Q66 {3} 62 {0} Z", y + 18, y + 11,
                         y + 14, y + 22, y + 18),
             Ink(h.hair));
      break;
    case Mark::kEyePatch:
      s.Path(fmt::format("M52 {} L96 {}", y - 6, y + 2), Paint::Line(ink::kInk, 4));
      // Centred on the eye at x 82. With y at 52 it covers 48 to 64, which hides the eye's 52 to
      // 59.
      s.Circle(82, y + 4, 8, Ink(Colour::Hex("#3a2f4a")));
      break;
    case Mark::kGoggles:
      s.Path(fmt::format("M50 {0} H94", y + 3), Paint::Line(ink::kInk, 5));
      // The lenses are rings without a fill, so the eyes stay visible inside them. Their centres
      // are 16 apart, twice the radius of 8, so the frames touch.
      s.Circle(66, y + 4, 8, Paint::Line(ink::kInk, 4));
      s.Circle(82, y + 4, 8, Paint::Line(ink::kInk, 4));
      s.Circle(66, y + 4, 5, Paint::Line(ink::kGem, 3));
      s.Circle(82, y + 4, 5, Paint::Line(ink::kGem, 3));
      break;
    case Mark::kScar:
      s.Path(fmt::format("M58 {} L74 {}", y - 4, y + 18), Paint::Line(h.skin.Shade(0.45), 4));
      s.Path(fmt::format("M62 {0} l6 -3 M66 {1} l6 -3", y + 4, y + 11), Paint::Line(h.skin.Shade(0.45), 3));
      break;
    case Mark::kBeard:
      // HeadFront has already given this head piece a beard, so a second one would not set the
      // hero apart. Among the first sixty this applies to hero 53 alone (head 3, mark 5). The
      // break leaves the whole switch, skipping the beard below.
      if (h.head == Head::kHornHelm) {  // bearded already: war paint instead
        s.Path(fmt::format("M60 {0} H92 M62 {1} H90", y + 12, y + 19), Paint::Line(ink::kRed, 4));
        break;
      }
      s.Path(fmt::format("M54 {0} Q56 {1} 76 {2} Q96 {1} 96 {3} Q86 {4} 76 {4} Q62 {4} 54 {0} Z", y + 12, y + 32,
                         y + 34, y + 10, y + 20),
             Ink(h.hair.Mix(ink::kInk, 0.15)));
      break;
  }
}

// Drawn outside the group that lifts the body, so the back foot stays on the ground while the
// other swings forward and up by 5. The torso comes later and hides the tops of the boots.
void Legs(Svg& s, bool step) {
  s.Open(step ? "translate(5 -5)" : "translate(0 0)");
  s.Path("M66 100 v15 h11 q5 -3 1 -8 v-7 Z", Ink(kBoot));
  s.Close();
  s.Open(step ? "translate(-4 0)" : "translate(0 0)");
  s.Path("M48 100 v10 q0 6 6 6 h7 v-16 Z", Ink(kBoot));
  s.Close();
}

void Torso(Svg& s, const Hero& h) {
  const Colour main = h.outfit.main, accent = h.outfit.accent;
  switch (h.body) {
    case Body::kTunic:
      s.Path("M44 72 h38 q4 18 -2 32 h-34 q-6 -14 -2 -32 Z", Ink(main));
      s.Path("M46 92 h34 q0 6 -2 12 h-30 q-2 -6 -2 -12 Z", Paint::Flat(main.Shade()));
      s.Path("M44 92 h38", Paint::Line(accent, 5));
      break;
    case Body::kRobe:
      s.Path("M44 70 H82 Q92 94 96 114 H30 Q36 94 44 70 Z", Ink(main));
      s.Path("M64 76 Q72 96 74 112 H94 Q90 92 82 72 Z", Paint::Flat(main.Shade()));
      s.Path("M64 72 V112", Paint::Line(accent, 5));
      break;
    case Body::kPlate:
      s.Path("M38 72 H88 Q94 90 86 106 H40 Q32 90 38 72 Z", Ink(main));
      s.Path("M40 94 H86 Q86 100 84 106 H42 Q40 100 40 94 Z", Paint::Flat(main.Shade()));
      s.Circle(40, 78, 11, Ink(ink::kSteel));
      s.Circle(86, 78, 11, Ink(ink::kSteel));
      s.Path("M56 84 H72", Paint::Line(accent, 6));
      break;
    case Body::kScarf:
      s.Path("M47 74 h32 q4 16 -1 30 h-30 q-5 -14 -1 -30 Z", Ink(main));
      s.Path("M49 92 h28 q0 6 -1 12 h-26 q-1 -6 -1 -12 Z", Paint::Flat(main.Shade()));
      s.Path("M46 78 Q30 70 14 82 Q26 84 28 92 Q38 86 48 86 Z", Ink(accent));
      s.Path("M44 72 Q64 82 84 72 V82 Q64 92 44 82 Z", Ink(accent));
      break;
    // The cape goes first so that the tunic overlaps its inner edge. Body and shading repeat the
    // kTunic paths, so reshape both cases together.
    case Body::kCape:
      s.Path("M44 70 Q22 92 22 112 Q40 116 56 106 Z", Ink(accent));
      s.Path("M44 72 h38 q4 18 -2 32 h-34 q-6 -14 -2 -32 Z", Ink(main));
      s.Path("M46 92 h34 q0 6 -2 12 h-30 q-2 -6 -2 -12 Z", Paint::Flat(main.Shade()));
      s.Path("M60 72 L64 84 L68 72", Paint::Line(ink::kGold, 4));
      break;
  }
}

// Fills the free hand. The second dagger or the wand's companion piece takes precedence, and a
// plated hero with another weapon carries a shield: hero 4, in plate with a spear, gets one. The
// fist is painted last, over whatever it holds.
void BackHand(Svg& s, const Hero& h) {
  if (h.weapon == Weapon::kDaggers) {
    s.Path("M34 92 L16 80 L12 74 L20 76 L38 88 Z", Ink(ink::kSteel));
    s.Path("M30 84 L38 96", Paint::Line(ink::kInk, 8));
  }
  if (h.weapon == Weapon::kWand) {
    s.Rect(18, 80, 26, 30, 4, Ink(h.outfit.accent));
    s.Path("M22 84 H40 V106 H22", Paint::Line(ink::kPaper, 3));
  }
  if (h.body == Body::kPlate && h.weapon != Weapon::kDaggers && h.weapon != Weapon::kWand) {
    s.Path("M24 78 L44 74 L60 78 Q61 100 43 108 Q25 100 24 78 Z", Ink(h.outfit.accent));
    s.Path("M42 80 l6 8 -6 10 -6 -10 Z", Paint::Flat(h.outfit.main));
  }
  s.Circle(36, 92, 7, Ink(h.skin));
}

void Held(Svg& s, const Hero& h) {
  // Strokes one path twice, ink at width w and colour at w - 5, which leaves a rim of 2.5 on each
  // side. The default 10 gives a shaft of 5, the wand's 8 one of 3; w has to stay above 5 for any
  // colour to show.
  auto pole = [&](const char* d, Colour c, double w = 10) {
    s.Path(d, Paint::Line(ink::kInk, w));
    s.Path(d, Paint::Line(c, w - 5));
  };
  switch (h.weapon) {
    case Weapon::kSword:
      s.Path("M96 82 L103 32 L111 22 L116 34 L107 84 Z", Ink(Colour::Hex("#f2f6ff")));
      pole("M88 82 L116 88", ink::kGold);
      s.Circle(98, 96, 6, Ink(kSteelShade));
      break;
    case Weapon::kStaff:
      pole("M98 116 L108 28", kWood);
      s.Path("M100 32 Q98 14 108 10 Q118 14 116 32", Paint::Line(ink::kInk, 8));
      s.Path("M100 32 Q98 14 108 10 Q118 14 116 32", Paint::Line(ink::kGold, 3));
      s.Circle(108, 22, 10, Ink(ink::kGem));
      s.Circle(105, 19, 3, Paint::Flat(ink::kWhite));
      break;
    case Weapon::kBow:
      pole("M100 36 Q128 76 100 116", kWood);
      s.Path("M100 36 L100 116", Paint::Line(ink::kPaper, 2));
      break;
    case Weapon::kAxe:
      pole("M96 112 L106 34", kWood);
      s.Path("M104 38 Q128 32 126 62 Q114 52 102 58 Z", Ink(ink::kSteel));
      s.Path("M104 42 Q90 40 88 54 Q96 50 102 54 Z", Ink(kSteelShade));
      break;
    case Weapon::kSpear:
      pole("M96 118 L110 14", kWood, 9);
      s.Path("M112 0 L119 22 L104 20 Z", Ink(ink::kSteel));
      s.Path("M108 28 L126 32 L107 40 Z", Ink(h.outfit.accent));
      break;
    case Weapon::kHammer:
      pole("M98 112 L104 52", kWood);
      s.Path("M84 30 L124 34 L122 62 L82 58 Z", Ink(kSteelShade));
      s.Path("M86 34 L122 38", Paint::Line(ink::kWhite, 4));
      s.Path("M102 32 L100 60", Paint::Line(h.outfit.accent, 6));
      break;
    case Weapon::kDaggers:
      s.Path("M96 88 L108 58 L114 54 L113 62 L102 92 Z", Ink(ink::kSteel));
      pole("M92 84 L108 92", ink::kGold, 8);
      break;
    case Weapon::kWand:
      pole("M98 94 L112 58", Colour::Hex("#f2e2c4"), 8);
      s.Path("M113 40 L117 50 L127 51 L119 57 L122 67 L113 61 L104 67 L107 57 L99 51 L109 50 Z", Ink(ink::kGold));
      break;
  }
  // The fist closes over the grip, so each weapon's path must pass near (98, 90) to look held.
  s.Circle(98, 90, 7, Ink(h.skin));
}

Svg Draw(const Hero& h, bool step) {
  Svg s(128, 128);
  s.Shadow(64, 118, 30, 7);
  // Maps x to 128 - x, so the weapon hand at x 98 ends up at x 30. The scale acts first and the
  // shift second; the other way round, the figure would land left of the canvas. The shadow needs
  // no mirroring, as it is centred on x 64.
  s.Open("translate(128 0) scale(-1 1)");
  Legs(s, step);
  s.Open(step ? "translate(0 -3)" : "translate(0 0)");
  // From here the order is the depth order: the head piece overlaps the torso, the mark overlaps
  // the head piece, and the weapon passes in front of the face. The two Close calls at the end
  // finish the lifted group and then the mirrored one.
  HeadBehind(s, h);
  Torso(s, h);
  BackHand(s, h);
  HeadFront(s, h);
  FaceMark(s, h);
  Held(s, h);
  s.Close();
  s.Close();
  return s;
}

}  // namespace

// Draws hero k on its own, with the same result as the matching image from AddHeroes. The number
// is not limited to the count used there.
Svg HeroFigure(int k, bool step) { return Draw(Make(k), step); }

// Adds three images per hero: rest, step and portrait. Names are padded to two digits, so 7
// becomes hero_07. A count of zero or less adds nothing.
void AddHeroes(AssetSet& set, int count) {
  for (int k = 0; k < count; ++k) {
    Hero h = Make(k);
    set.Add("heroes", fmt::format("hero_{:02}", k), Draw(h, false));
    set.Add("heroes", fmt::format("hero_{:02}_step", k), Draw(h, true));
    // A close-up for the head-up display, the team sheet and recruiting: the canvas edge crops the body.
    Svg portrait(128, 128);
    // Maps x to 1.4x - 25.6 and y to 1.4y + 2. The middle, x 64, stays in place, and what remains
    // in view is about x 18 to 110 and y up to 90, so the legs and the shadow fall below the edge.
    // The figure is already mirrored when embedded, so the portrait faces left as well.
    portrait.Embed(Draw(h, false), "translate(-25.6 2) scale(1.4)");
    set.Add("heroes", fmt::format("hero_{:02}_portrait", k), portrait);
  }
}

}  // namespace artgen
