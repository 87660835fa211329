// The assembled common enemies of the later stages: a body from a dozen shapes, a crest on top, and a
// muzzle for those that shoot. Everything faces left, like every actor, on a 128 px canvas.
#include "Creatures.h"

#include <fmt/format.h>

namespace artgen {

namespace {

Paint Ink(Colour c) { return Paint::Inked(c); }

// Where a body puts the parts that sit on it.
struct Anchors {
  // DrawBody fills this struct by position, so the order of the fields matters: two eye columns,
  // their shared height, the crest, the muzzle, then the two flags. Reordering them would compile
  // and misplace the parts.
  double eyeL, eyeR, eyeY;  // two eyes, unless the body draws its own
  double topX, topY;        // where a crest sits
  double frontX, frontY;    // where a muzzle comes out
  bool walks = true;        // walkers get feet; the rest hover
  // When this is set, the eye fields are not read and may be zero.
  bool ownEyes = false;
};

// The brows slope down towards the middle for an angry look. With eyes at 46 and 74 and height 72,
// they run from 39 62 to 50 67 and from 81 62 to 70 67.
void Eyes(Svg& s, const Anchors& a) {
  s.Circle(a.eyeL, a.eyeY, 4.5, Paint::Flat(ink::kInk));
  s.Circle(a.eyeR, a.eyeY, 4.5, Paint::Flat(ink::kInk));
  s.Circle(a.eyeL - 1.5, a.eyeY - 1.5, 1.5, Paint::Flat(ink::kWhite));
  s.Circle(a.eyeR - 1.5, a.eyeY - 1.5, 1.5, Paint::Flat(ink::kWhite));
  s.Path(fmt::format("M{} {} l11 5 M{} {} l-11 5", a.eyeL - 7, a.eyeY - 10, a.eyeR + 7, a.eyeY - 10),
         Paint::Line(ink::kInk, 4));
}

// Draws the chosen body and returns where the other parts belong on it. It is called twice for
// each figure, so it must do no more than append to the canvas it is given. A body that moves its
// head between frames has to move its anchors by the same amount.
Anchors DrawBody(Svg& s, const Creature& c, bool step) {
  const Colour k = c.skin;
  const Paint shade = Paint::Flat(k.Shade());
  const Paint shine = Paint::Line(k.Light(0.5), 5);
  switch (c.body) {
    case Body::kBlob:
      s.Path("M20 108 Q12 100 16 80 Q24 44 64 42 Q104 44 112 80 Q116 100 108 108 Q64 116 20 108 Z", Ink(k));
      s.Path("M18 98 Q64 114 112 96 Q114 106 106 110 Q64 116 22 110 Z", shade);
      s.Path("M30 70 Q36 56 50 52", shine);
      // The closing false turns walks off. Bodies that leave it out keep the default and are given
      // feet.
      return {46, 74, 72, 64, 42, 16, 86, false};
    case Body::kBean:
      s.Path("M40 110 Q34 60 40 34 Q64 10 88 34 Q94 60 88 110 Q64 116 40 110 Z", Ink(k));
      s.Path("M78 30 Q90 60 86 110 Q90 110 88 110 Q94 60 88 34 Z M40 100 Q64 108 88 100 V110 Q64 116 40 110 Z", shade);
      s.Path("M46 40 Q52 28 62 24", shine);
      s.Path("M48 84 Q64 78 80 84 Q78 94 64 94 Q50 94 48 84 Z", Paint::Flat(c.accent.Light(0.3)));
      return {52, 72, 52, 64, 20, 34, 70};
    case Body::kCube:
      s.Rect(20, 42, 88, 68, 10, Ink(k));
      s.Path("M22 96 H106 V102 Q106 108 98 108 H30 Q22 108 22 102 Z", shade);
      s.Path("M24 52 Q24 46 30 46 H98 Q104 46 104 52 V58 H24 Z", Paint::Flat(k.Light(0.25)));
      s.Path("M66 70 H98 M66 84 H92", Paint::Line(k.Shade(0.35), 4));
      return {38, 56, 76, 64, 42, 18, 82};
    case Body::kFlame: {
      // Only the tip moves, between x 72 and x 58. The path starts and ends there, so both places
      // need the same value, while the base stays still and the flame seems to flicker.
      double tip = step ? 8 : -6;
      s.Path(fmt::format("M{} 10 Q84 40 100 60 Q116 84 100 104 Q84 116 64 116 Q44 116 28 104 Q12 84 28 60 Q36 50 "
                         "44 48 Q40 30 {} 10 Z",
                         64 + tip, 64 + tip),
             Ink(k));
      s.Path("M64 60 Q84 76 84 94 Q82 110 64 110 Q46 110 44 94 Q46 76 64 60 Z", Paint::Flat(c.accent));
      s.Path("M28 104 Q64 120 100 104 Q84 116 64 116 Q44 116 28 104 Z", shade);
      return {50, 74, 84, 64, 16, 18, 86, false};
    }
    case Body::kBeetle: {
      for (double x : {36.0, 62.0, 88.0}) {
        // The middle leg swings against the outer two: their feet are 8 to the left at rest, and
        // on the step 2 for the middle leg and 14 for the others. The shell comes later and covers
        // the tops of the legs.
        double swing = step ? (x == 62 ? 6 : -6) : 0;
        s.Path(fmt::format("M{} 96 l{} 18", x, -8 + swing), Paint::Line(ink::kInk, 6));
      }
      s.Path("M24 88 Q26 48 72 46 Q118 48 118 88 Q118 102 72 102 Q24 102 24 88 Z", Ink(k));
      s.Path("M72 46 V100", Paint::Line(ink::kInk, 4));
      s.Path("M28 92 Q72 104 116 92 Q116 102 72 102 Q28 102 28 92 Z", shade);
      s.Path("M40 64 Q48 54 62 52 M84 54 Q98 56 106 66", shine);
      // The head follows the shell so that it overlaps its front edge; both eye anchors, 16 and
      // 30, lie on this circle.
      s.Circle(24, 82, 18, Ink(c.accent));
      return {16, 30, 80, 72, 48, 6, 84};
    }
    case Body::kSerpent: {
      double sway = step ? 6 : 0;
      // Both ink strokes come before both skin strokes. Finishing the coil first would let the
      // neck's ink cut a dark line across its skin. The ink is 8 wider than the skin in each pair,
      // which leaves a border of 4 on either side.
      s.Path("M110 104 Q60 116 52 96 Q48 80 60 70", Paint::Line(ink::kInk, 30));
      s.Path(fmt::format("M60 70 Q{} 56 {} 42", 46 + sway, 42 + sway), Paint::Line(ink::kInk, 28));
      s.Path("M110 104 Q60 116 52 96 Q48 80 60 70", Paint::Line(k, 22));
      s.Path(fmt::format("M60 70 Q{} 56 {} 42", 46 + sway, 42 + sway), Paint::Line(k, 20));
      s.Path("M60 112 Q88 112 106 106", Paint::Line(k.Shade(), 6));
      s.Path("M56 96 Q62 104 76 106", Paint::Line(c.accent.Light(0.3), 6));
      // The head shifts by the same sway as the end of the neck, 42 + sway, so the two stay
      // joined.
      s.Open(fmt::format("translate({} 0)", sway));
      s.Path("M14 44 Q14 22 40 22 Q62 24 62 42 Q60 60 38 58 Q22 58 10 54 Q6 48 14 44 Z", Ink(k));
      s.Path("M10 54 Q24 56 40 56 Q56 54 60 46 Q60 60 38 60 Q20 60 10 54 Z", shade);
      s.Path("M6 50 l-6 -3 M6 50 l-6 3", Paint::Line(ink::kRed, 3));
      s.Close();
      // The eyes, crest and muzzle are drawn after the head's group is closed, so sway is added to
      // their x here. On the step the left eye goes from 26 to 32.
      return {26 + sway, 42 + sway, 38, 40 + sway, 24, 10 + sway, 48, false};
    }
    case Body::kShard:
      s.Path("M64 8 L100 54 L64 108 L28 54 Z", Ink(k));
      s.Path("M64 8 L74 54 L64 108 L100 54 Z", shade);
      s.Path("M64 8 L28 54 H74 Z", Paint::Flat(k.Light(0.3)));
      s.Path("M40 48 L58 24", Paint::Line(ink::kWhite, 4, 0.8));
      // The flat facets run right to the edge and cover the inner half of the first outline, so it
      // is drawn again over them.
      s.Path("M64 8 L100 54 L64 108 L28 54 Z", Paint::Line(ink::kInk, 4));
      return {50, 70, 62, 64, 10, 28, 60, false};
    case Body::kBird: {
      s.Path("M54 100 v14 M74 100 v14", Paint::Line(ink::kInk, 5));
      s.Circle(66, 70, 34, Ink(k));
      s.Path("M36 66 L10 74 L36 84 Z", Ink(ink::kGold));
      // The wing is raised on the step and hangs down otherwise, with its root on the body in both
      // frames.
      s.Path(step ? "M70 64 Q104 40 118 50 Q108 66 82 82 Z" : "M70 70 Q106 76 118 96 Q96 100 78 88 Z", Ink(c.accent));
      s.Path("M36 82 Q60 110 96 90 Q88 104 66 104 Q42 102 36 82 Z", shade);
      s.Path("M44 52 Q52 42 64 40", shine);
      return {46, 62, 62, 62, 36, 10, 76};
    }
    case Body::kJelly: {
      double swing = step ? 6 : -4;
      for (double x : {36.0, 52.0, 68.0, 84.0, 96.0}) {
        // The two curves bend by opposite amounts, so a tentacle always ends straight below its
        // root, at y 70 + 24 + 18 = 112, and only its bow changes. The bell is drawn afterwards
        // and hides the roots at y 70.
        s.Path(fmt::format("M{} 70 q{} 14 0 24 q{} 10 0 18", x, swing, -swing), Paint::Line(ink::kInk, 9));
        s.Path(fmt::format("M{} 70 q{} 14 0 24 q{} 10 0 18", x, swing, -swing), Paint::Line(c.accent, 4));
      }
      s.Path("M24 72 Q22 24 64 24 Q106 24 104 72 Q64 82 24 72 Z", Ink(k));
      s.Path("M26 64 Q64 76 102 64 Q104 72 102 72 Q64 82 26 72 Z", shade);
      s.Path("M36 46 Q42 34 56 32", shine);
      return {48, 72, 52, 64, 24, 24, 60, false};
    }
    case Body::kGolem:
      // Arms first, then the trunk, then the head, so that each overlaps the one before and the
      // shoulders need no exact joint.
      s.Path("M12 58 Q8 88 14 96 H30 L34 60 Z M116 58 Q120 88 114 96 H98 L94 60 Z", Ink(k.Shade(0.15)));
      s.Path("M22 50 Q64 38 106 50 L96 108 H32 Z", Ink(k));
      s.Path("M36 96 H92 L96 108 H32 Z", shade);
      s.Rect(44, 20, 40, 34, 8, Ink(k.Light(0.1)));
      s.Path("M36 70 L52 64 M76 64 L92 70", Paint::Line(k.Shade(0.35), 4));
      s.Circle(64, 80, 8, Paint::Inked(c.accent, 3));
      return {54, 72, 38, 64, 20, 10, 80};
    case Body::kOrb:
      s.Circle(64, 60, 42, Ink(k));
      s.Path("M24 70 Q40 100 64 102 Q92 100 104 68 Q104 102 64 102 Q26 100 24 70 Z", shade);
      s.Circle(54, 58, 22, Ink(ink::kPaper));
      s.Circle(46, 58, 11, Paint::Flat(c.accent));
      s.Circle(44, 58, 6, Paint::Flat(ink::kInk));
      s.Circle(42, 55, 2.5, Paint::Flat(ink::kWhite));
      s.Path("M30 36 l22 10 M78 36 Q70 44 62 44", Paint::Line(ink::kInk, 5));
      // This body has already drawn its single eye, so the eye anchors are zero and ownEyes is
      // true. The false before it makes the orb hover.
      return {0, 0, 0, 64, 18, 22, 74, false, true};
    case Body::kFrog: {
      // Squat and wide, with the eyes up on the crown and a hind leg folded at the back.
      s.Path(step ? "M96 86 Q124 94 118 114 H96 Z" : "M92 84 Q120 80 122 112 H98 Z", Ink(k.Shade(0.1)));
      s.Path("M10 96 Q8 64 40 58 Q64 52 90 62 Q114 74 108 104 Q64 118 10 96 Z", Ink(k));
      s.Path("M14 96 Q60 110 106 98 Q100 108 64 112 Q24 108 14 96 Z", Paint::Flat(c.accent.Light(0.3)));
      s.Path("M22 84 Q50 92 80 88", Paint::Line(ink::kInk, 4));
      // Two bumps that carry the eyes: their centres, x 34 and 62, are the eye anchors returned
      // below, and the crest at x 48 sits midway between them.
      s.Circle(34, 54, 14, Ink(k));
      s.Circle(62, 50, 14, Ink(k));
      s.Path("M16 86 Q16 74 26 68", shine);
      return {34, 62, 54, 48, 36, 8, 84, false};
    }
    case Body::kComet: {
      // A bright head with a tail that streams behind it; the tail whips between the frames.
      const std::string tail = step ? "M60 40 Q100 30 124 52 Q104 58 120 76 Q96 74 100 96 Q80 84 60 84 Z"
                                    : "M60 40 Q104 40 124 30 Q108 52 124 68 Q100 68 106 92 Q82 84 60 84 Z";
      // Both tail shapes begin and end at x 60, well under the head, which spans x 22 to 82. The
      // joint therefore stays hidden whichever way the tail whips.
      s.Path(tail, Ink(c.accent));
      s.Path(step ? "M66 50 Q96 48 112 56 Q96 62 100 76 Q84 70 66 74 Z"
                  : "M66 50 Q98 52 112 44 Q100 60 108 72 Q86 70 66 74 Z",
             Paint::Flat(c.accent.Light(0.4)));
      s.Circle(52, 62, 30, Ink(k));
      s.Path("M26 74 Q44 96 72 84 Q64 94 52 94 Q32 92 26 74 Z", shade);
      s.Path("M32 50 Q38 38 52 34", shine);
      return {42, 60, 60, 52, 32, 18, 68, false};
    }
    case Body::kShaggy: {
      // A shaggy mound of fur with long arms hanging to the ground.
      s.Path("M18 110 Q6 80 16 54 L28 58 L24 110 Z M110 110 Q122 80 112 54 L100 58 L104 110 Z", Ink(k.Shade(0.12)));
      // The hem zigzags between y 100 and 110 to look like ragged fur. The arms are already down,
      // so the body overlaps their inner edges.
      s.Path(
          "M24 108 L22 70 Q20 30 64 24 Q108 30 106 70 L104 108 L94 100 L84 110 L74 100 L64 110 L54 100 L44 110 "
          "L34 100 Z",
          Ink(k));
      s.Path("M84 34 Q104 50 104 104 L94 100 Q98 56 84 34 Z", shade);
      s.Path("M36 44 Q44 32 58 30", shine);
      s.Path("M40 48 Q64 40 88 48 Q90 76 64 80 Q38 76 40 48 Z", Ink(c.accent.Light(0.5)));
      s.Path("M50 74 l4 8 l4 -8 M70 74 l4 8 l4 -8", Paint{ink::kPaper.Str(), ink::kInk.Str(), 2.5});
      return {52, 74, 58, 64, 26, 18, 84};
    }
    case Body::kGhost: {
      double hem = step ? 6 : 0;
      // The inner hem points slide 6 to the left on the step while the corners at x 26 and 102
      // stay put, so the cloth ripples without drifting. The leftmost point is at 38, so a shift
      // above 12 would push it past the corner.
      s.Path(fmt::format("M26 108 Q22 40 64 30 Q106 40 102 108 L{} 98 L{} 110 L{} 98 L{} 110 L{} 98 Z", 90 - hem,
                         78 - hem, 64 - hem, 50 - hem, 38 - hem),
             Ink(k));
      s.Path("M84 40 Q100 60 100 104 L94 100 Q96 60 84 40 Z", shade);
      s.Path("M36 52 Q42 40 56 38", shine);
      s.Ellipse(60, 86, 8, 6, Paint::Flat(ink::kInk));
      return {48, 72, 62, 64, 32, 26, 74, false};
    }
  }
  // Every case above returns, so this is reached only by a value that has no case. Its zero
  // anchors would put the parts at the canvas corner.
  return {};
}

// Crests are laid out around the body's top anchor, so one drawing fits all bodies; the tail is
// the exception and uses canvas coordinates. Most reach a little below the anchor, to overlap the
// body instead of floating above it.
void DrawCrest(Svg& s, const Creature& c, const Anchors& a, bool step) {
  const double x = a.topX, y = a.topY;
  const Colour k = c.accent;
  switch (c.crest) {
    case Crest::kNone: break;
    case Crest::kHorns:
      // Numbered placeholders let the two mirrored horns share their heights, arguments 1, 3, 5
      // and 7. On an anchor of 64 42 the tips are at 28 16 and 100 16.
      s.Path(
          fmt::format("M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {8} {1} Z M{9} {1} Q{10} {3} {11} {5} Q{12} {7} {13} {1} Z",
                      x - 22, y + 4, x - 34, y - 4, x - 36, y - 26, x - 24, y - 14, x - 10, x + 22, x + 34, x + 36,
                      x + 24, x + 10),
          Ink(ink::kPaper.Mix(k, 0.2)));
      break;
    case Crest::kAntennae:
      s.Path(fmt::format("M{} {} Q{} {} {} {} M{} {} Q{} {} {} {}", x - 8, y + 2, x - 14, y - 14, x - 26, y - 22, x + 8,
                         y + 2, x + 12, y - 14, x + 22, y - 24),
             Paint::Line(ink::kInk, 4));
      // The knobs repeat the end points of the two curves above, so they must move together.
      s.Circle(x - 26, y - 22, 6, Ink(k));
      s.Circle(x + 22, y - 24, 6, Ink(k));
      break;
    case Crest::kSpikes:
      s.Path(fmt::format("M{} {} L{} {} L{} {} L{} {} L{} {} L{} {} L{} {} Z", x - 26, y + 8, x - 20, y - 14, x - 8,
                         y + 2, x, y - 22, x + 8, y + 2, x + 22, y - 14, x + 26, y + 8),
             Ink(k));
      break;
    case Crest::kEars:
      // The outer ear takes the skin colour to look like part of the body, and only the smaller
      // inner triangle shows the accent.
      s.Path(fmt::format("M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z", x - 24, y + 10, x - 30, y - 24, x - 6, y + 2,
                         x + 24, y + 10, x + 30, y - 24, x + 6, y + 2),
             Ink(c.skin));
      s.Path(fmt::format("M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z", x - 22, y + 4, x - 26, y - 14, x - 12, y + 2,
                         x + 22, y + 4, x + 26, y - 14, x + 12, y + 2),
             Paint::Flat(k));
      break;
    case Crest::kFin:
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x - 16, y + 6, x - 2, y - 30, x + 26, y - 28, x + 16,
                         y - 10, x + 18, y + 8),
             Ink(k));
      s.Path(fmt::format("M{} {} L{} {} M{} {} L{} {}", x - 4, y + 2, x + 6, y - 18, x + 8, y + 4, x + 16, y - 16),
             Paint::Line(k.Shade(0.3), 3));
      break;
    case Crest::kShell:
      // The shell sits behind and below the top anchor: an anchor of 64 20 puts its centre at 94
      // 54. CreatureFigure draws it before the body, which then covers its near side.
      s.Circle(x + 30, y + 34, 26, Ink(k));
      s.Path(fmt::format("M{} {} m-16 0 a16 16 0 1 1 16 16 a10 10 0 1 1 -8 -10", x + 30, y + 34),
             Paint::Line(k.Shade(0.35), 4));
      break;
    case Crest::kLeaf:
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x, y + 4, x - 20, y - 10, x - 10, y - 28, x + 8, y - 18,
                         x, y + 4),
             Ink(k));
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x + 2, y + 4, x + 24, y - 4, x + 26, y - 20, x + 8,
                         y - 16, x + 2, y + 4),
             Ink(k.Light(0.15)));
      break;
    case Crest::kHat: {
      // Only the tip leans, by 4 on the step. The gold ball uses the same sum, so it stays on the
      // tip while the brim keeps still.
      double lean = step ? 4 : 0;
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x - 30, y + 8, x - 6, y - 20, x + 10 + lean, y - 44,
                         x + 12, y - 16, x + 30, y + 8),
             Ink(k));
      s.Path(fmt::format("M{} {} Q{} {} {} {}", x - 34, y + 8, x, y, x + 34, y + 8), Paint::Line(ink::kInk, 10));
      s.Path(fmt::format("M{} {} Q{} {} {} {}", x - 34, y + 8, x, y, x + 34, y + 8), Paint::Line(k.Shade(0.2), 4));
      s.Circle(x + 10 + lean, y - 44, 5, Ink(ink::kGold));
      break;
    }
    case Crest::kHelm:
      s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x - 28, y + 16, x - 28, y - 10, x, y - 12, x + 28,
                         y - 10, x + 28, y + 16),
             Ink(ink::kSteel.Mix(k, 0.3)));
      s.Path(fmt::format("M{} {} V{}", x, y - 12, y - 30), Paint::Line(ink::kInk, 10));
      s.Path(fmt::format("M{} {} V{}", x, y - 12, y - 30), Paint::Line(ink::kRed, 5));
      break;
    case Crest::kCrystals:
      s.Path(fmt::format("M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z M{} {} L{} {} L{} {} Z", x - 20, y + 8, x - 22,
                         y - 16, x - 8, y + 6, x - 6, y + 6, x + 2, y - 30, x + 10, y + 6, x + 12, y + 8, x + 24,
                         y - 12, x + 24, y + 10),
             Ink(k));
      break;
    case Crest::kTail:
      // The tail ignores the anchor and always grows from 100 90. The ink and colour strokes must
      // pick the same path for a given step, or the outline would come away from the tail.
      s.Path(step ? "M100 90 Q124 86 122 60 Q118 48 110 52" : "M100 90 Q126 96 124 70 Q122 56 114 56",
             Paint::Line(ink::kInk, 12));
      s.Path(step ? "M100 90 Q124 86 122 60 Q118 48 110 52" : "M100 90 Q126 96 124 70 Q122 56 114 56",
             Paint::Line(k, 5));
      break;
  }
}

// A stubby barrel pointing forward with a warm glow at its mouth: this one shoots.
void DrawMuzzle(Svg& s, const Creature& c, const Anchors& a) {
  // For a front anchor of 34 70 the barrel runs from x 50 to x 32 and the glow is centred on x 30.
  // The gradient is given the same centre and radius as its circle, so the two have to change
  // together.
  double x = a.frontX, y = a.frontY;
  s.Path(fmt::format("M{} {} H{}", x + 16, y, x - 2), Paint::Line(ink::kInk, 18));
  s.Path(fmt::format("M{} {} H{}", x + 16, y, x - 2), Paint::Line(c.accent.Shade(0.2), 10));
  s.Circle(x - 4, y, 11, Paint{s.Radial(x - 4, y, 11, ink::kPaper, c.shot, 1, 0.2)});
  s.Circle(x - 4, y, 6, Paint::Inked(c.shot.Light(0.3), 3));
}

}  // namespace

// Builds one frame from back to front: shadow, feet, a crest that belongs behind, body, other
// crests, eyes, muzzle. The step frame moves feet and body by a few units and leaves the shadow
// where it is, so the figure seems to lift off the ground.
Svg CreatureFigure(const Creature& c, bool step) {
  Svg s(128, 128);
  Svg body(128, 128);  // measured first, to know whether it walks
  // This drawing is thrown away and only its anchors are kept. The feet must lie under the body,
  // yet whether there are any is known only once DrawBody has returned. These anchors also place a
  // crest that goes behind the body.
  Anchors a = DrawBody(body, c, false);
  if (a.walks) {
    s.Shadow(64, 116, 34, 7);
    const Colour foot = c.skin.Shade(0.2);
    // A group is opened even when nothing moves, so that each Close has its match in both frames.
    s.Open(step ? "translate(-4 -4)" : "translate(0 0)");
    s.Ellipse(46, 112, 12, 7, Ink(foot));
    s.Close();
    s.Open(step ? "translate(4 0)" : "translate(0 0)");
    s.Ellipse(84, 112, 12, 7, Ink(foot));
    s.Close();
    // This group stays open past the branch and takes in the body and all that sits on it, so they
    // rise together. The hovering branch opens its own, and the single Close at the end serves
    // either.
    s.Open(step ? "translate(0 -3)" : "translate(0 0)");
  } else {
    s.Shadow(64, 120, 26, 5, 0.2);
    s.Open(step ? "translate(0 -6)" : "translate(0 0)");
  }
  // A shell or tail has to come before the body to be partly hidden by it; the opposite test below
  // draws the remaining crests on top, so each crest is drawn once.
  if (c.crest == Crest::kShell || c.crest == Crest::kTail) DrawCrest(s, c, a, step);
  // The anchors are taken again for the actual frame, since those of a swaying body differ from
  // the resting ones.
  a = DrawBody(s, c, step);
  if (c.crest != Crest::kShell && c.crest != Crest::kTail) DrawCrest(s, c, a, step);
  // Eyes follow the crest, so a helm or hat that reaches down over the face cannot hide them.
  if (!a.ownEyes) Eyes(s, a);
  if (c.shooter) DrawMuzzle(s, c, a);
  s.Close();
  return s;
}

}  // namespace artgen
