// Stage one's creatures: each a shape of its own, two frames of a walk, facing left like every actor.
#include <stdexcept>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

Paint Ink(Colour c) { return Paint::Inked(c); }

// Angry eyes looking left: a slanted brow over each dot.
void AngryEyes(Svg& s, double lx, double rx, double y, double r = 4.5) {
  // The brows keep fixed offsets from the eye centres and do not grow with r. For an eye at x 50,
  // y 90 the left brow runs from (43, 80) to (55, 85), and the right one mirrors it, so both slope
  // down towards the nose. They are painted after the dots and so lie on top of them.
  s.Circle(lx, y, r, Paint::Flat(ink::kInk));
  s.Circle(rx, y, r, Paint::Flat(ink::kInk));
  s.Path(fmt::format("M{} {} l12 5 M{} {} l-12 5", lx - 7, y - 10, rx + 7, y - 10), Paint::Line(ink::kInk, 4));
}

// A walking toadstool with a peaked cap that leans back.
Svg Sporeling(bool step) {
  const Colour cap = Colour::Hex("#e0663a"), stem = Colour::Hex("#f6e3c1");
  Svg s(128, 128);
  // The shadow stays outside the moving groups, so it keeps its place on the ground while the body
  // bobs. On the step frame one foot shifts back and up by 4, the other forward by 4, and the body
  // rises by 3. The feet come before the stem, which then covers their tops. Each Open needs its
  // own Close, or later shapes would inherit the shift.
  s.Shadow(64, 118, 30, 7);
  s.Open(step ? "translate(-4 -4)" : "translate(0 0)");
  s.Path("M40 104 q-8 12 4 13 h12 v-12 Z", Ink(Colour::Hex("#c9a882")));
  s.Close();
  s.Open(step ? "translate(4 0)" : "translate(0 0)");
  s.Path("M72 104 v13 h12 q10 -2 2 -13 Z", Ink(Colour::Hex("#c9a882")));
  s.Close();
  s.Open(step ? "translate(0 -3)" : "translate(0 0)");
  s.Path("M40 64 Q32 88 38 102 Q64 114 90 102 Q96 88 88 64 Z", Ink(stem));
  // This band is mostly hidden later: the cap comes down to y 76 in the middle, while the band's
  // lower edge reaches y 82 there. What remains is a strip about 6 units high that reads as the
  // cap's shade on the stem, so moving the cap means moving this too.
  s.Path("M41 68 H87 L89 80 Q64 84 39 80 Z", Paint::Flat(stem.Shade(0.18)));
  s.Path("M14 66 Q12 36 46 20 Q62 12 84 2 Q80 12 86 22 Q116 36 114 66 Q114 76 64 76 Q14 76 14 66 Z", Ink(cap));
  s.Path("M16 64 Q64 74 112 64 Q112 74 64 74 Q16 74 16 64 Z", Paint::Flat(cap.Shade()));
  s.Path("M30 46 Q38 32 52 26", Paint::Line(cap.Light(0.5), 5));
  s.Ellipse(48, 50, 9, 6, Paint::Flat(ink::kPaper));
  s.Ellipse(78, 38, 6, 5, Paint::Flat(ink::kPaper));
  s.Ellipse(94, 56, 7, 5, Paint::Flat(ink::kPaper));
  AngryEyes(s, 50, 72, 90);
  s.Path("M54 101 q6 -5 12 0", Paint::Line(ink::kInk, 3));
  s.Close();
  return s;
}

// A round night flyer with long ears and ribbed wings; the wings beat between the frames.
Svg Duskwing(bool step) {
  const Colour body = Colour::Hex("#4a3f86"), wing = Colour::Hex("#c2456a");
  Svg s(128, 128);
  s.Shadow(64, 120, 18, 4, 0.2);
  s.Open(step ? "translate(0 6)" : "translate(0 0)");
  // Wings are raised at rest and lowered on the step frame, when the whole group also sinks by 6.
  // The right wing is the left one reflected about x 64, each x becoming 128 - x (46 becomes 82, 8
  // becomes 120), so an edit to one path has to be repeated in the other.
  std::string left = step ? "M46 62 Q30 84 8 86 Q16 78 14 70 Q6 70 4 62 Q24 58 46 52 Z"
                          : "M46 58 Q34 20 6 24 Q14 32 10 42 Q2 44 4 54 Q12 50 18 58 Q30 52 46 70 Z";
  std::string right = step ? "M82 62 Q98 84 120 86 Q112 78 114 70 Q122 70 124 62 Q104 58 82 52 Z"
                           : "M82 58 Q94 20 122 24 Q114 32 118 42 Q126 44 124 54 Q116 50 110 58 Q98 52 82 70 Z";
  s.Path(left, Ink(wing));
  s.Path(right, Ink(wing));
  // The ribs end at (16, 34) and (112, 34), which lie within the raised wings only. The lowered
  // wings start below y 50, so there the lines would hang in the air.
  if (!step) s.Path("M44 60 L16 34 M84 60 L112 34", Paint::Line(wing.Shade(0.35), 3));
  s.Path("M42 40 L36 8 L58 30 Z M86 40 L92 8 L70 30 Z", Ink(body));
  s.Path("M42 34 L40 18 L50 28 Z M86 34 L88 18 L78 28 Z", Paint::Flat(wing.Light(0.2)));
  // The body goes over the wings to hide their roots, which end at x 46 and 82, well inside a
  // circle that spans 36 to 92.
  s.Circle(64, 62, 28, Ink(body));
  s.Path("M38 70 Q64 96 90 70 Q84 90 64 90 Q44 90 38 70 Z", Paint::Flat(body.Shade()));
  s.Path("M44 52 Q48 42 58 40", Paint::Line(body.Light(0.4), 4));
  s.Path("M44 58 l12 5 q-2 7 -7 6 q-6 -2 -5 -11 Z M74 58 l-12 5 q2 7 7 6 q6 -2 5 -11 Z", Paint::Flat(ink::kGold));
  s.Path("M52 76 l3 6 3 -6 Z M62 76 l3 6 3 -6 Z", Paint::Flat(ink::kWhite));
  s.Close();
  return s;
}

// A jelly blob with a leaf stuck on top; it squashes on the second frame.
Svg Bogblob(bool step) {
  const Colour jelly = Colour::Hex("#5cc46a");
  Svg s(128, 128);
  s.Shadow(64, 116, step ? 40 : 34, 7);
  // The matrix maps x to 1.12x - 7.7 and y to 0.88y + 14. The offsets hold the point near (64,
  // 116), the centre of the shadow, almost still, so the blob widens and flattens on the ground:
  // its top at y 36 drops to about 45.7. Changing a scale factor means working out its offset
  // again. The shadow widens separately, above.
  s.Open(step ? "matrix(1.12 0 0 0.88 -7.7 14)" : "translate(0 0)");
  s.Path("M20 108 Q10 104 14 84 Q20 40 64 36 Q108 40 114 84 Q118 104 108 108 Q64 118 20 108 Z", Ink(jelly));
  s.Path("M18 96 Q40 112 64 110 Q96 110 112 94 Q114 106 106 110 Q64 118 22 110 Q14 104 18 96 Z",
         Paint::Flat(jelly.Shade(0.25)));
  s.Path("M30 64 Q38 48 54 44", Paint::Line(ink::kWhite, 6, 0.7));
  s.Circle(28, 80, 3, Paint::Flat(ink::kWhite, 0.6));
  s.Path("M66 38 Q60 18 78 12 Q92 14 88 28 Q80 38 66 38 Z", Ink(ink::kGreen.Shade(0.15)));
  s.Path("M68 36 Q74 24 86 16", Paint::Line(ink::kGreen.Light(0.4), 3));
  s.Circle(46, 76, 11, Ink(ink::kPaper));
  s.Circle(76, 76, 11, Ink(ink::kPaper));
  // Pupils sit 4 left of and 2 below the centres of the whites, which turns the gaze to the left.
  s.Circle(42, 78, 5, Paint::Flat(ink::kInk));
  s.Circle(72, 78, 5, Paint::Flat(ink::kInk));
  s.Path("M50 96 Q60 90 70 96", Paint::Line(ink::kInk, 4));
  s.Close();
  return s;
}

// A walking stump with a sprout, roots for feet and a knot-hole scowl.
Svg Stumpling(bool step) {
  const Colour bark = Colour::Hex("#9a6a44"), rings = Colour::Hex("#e8c48a");
  Svg s(128, 128);
  s.Shadow(64, 118, 32, 7);
  s.Open(step ? "translate(-4 -4)" : "translate(0 0)");
  s.Path("M34 102 Q22 110 20 118 H44 L48 104 Z", Ink(bark.Shade(0.2)));
  s.Close();
  s.Open(step ? "translate(4 0)" : "translate(0 0)");
  s.Path("M80 104 L84 118 H108 Q104 110 92 102 Z", Ink(bark.Shade(0.2)));
  s.Close();
  s.Open(step ? "translate(0 -3)" : "translate(0 0)");
  s.Path("M30 40 Q28 80 34 108 Q64 116 94 108 Q100 80 98 40 Z", Ink(bark));
  s.Path("M80 44 Q86 76 84 110 Q92 108 94 108 Q100 80 98 42 Z", Paint::Flat(bark.Shade()));
  s.Path("M44 60 Q40 80 44 100 M64 84 V104", Paint::Line(bark.Shade(0.35), 4));
  // The cut face is 64 ± 34 wide, so it meets the trunk's top corners at x 30 and 98 exactly and
  // covers its straight upper edge. Keep the two in step.
  s.Ellipse(64, 40, 34, 12, Ink(rings));
  s.Ellipse(64, 40, 20, 6, Paint::Line(bark.Light(0.1), 3));
  s.Path("M70 34 Q68 14 54 8 Q70 6 76 20 Q84 10 98 12 Q90 24 74 30 Z", Ink(ink::kGreen));
  s.Ellipse(46, 70, 7, 8, Paint::Flat(ink::kInk));
  s.Ellipse(72, 70, 7, 8, Paint::Flat(ink::kInk));
  s.Circle(44, 68, 2.5, Paint::Flat(ink::kGold));
  s.Circle(70, 68, 2.5, Paint::Flat(ink::kGold));
  s.Path("M36 58 l16 4 M82 58 l-14 4", Paint::Line(ink::kInk, 4));
  s.Path("M50 88 Q58 84 66 88", Paint::Line(ink::kInk, 4));
  s.Close();
  return s;
}

// The flocks that cross the field: a young wyvern of each stage's own colours, head forward, tail behind,
// wings beating, with a crest of its own on its head and back.
enum class Crest { kHorn, kFin, kSpines, kFlame, kCrystal, kBone, kLeaf, kStar };

// One row of data for Drake. The name serves both as the key that EnemyFigure looks up and as the
// end of the art name; belly also colours the horn and the spines.
struct DrakeLook {
  const char* name;
  Colour scale, belly, wing;
  Crest crest;
};

// Draws in the drake's own coordinates, so it has to be called inside Drake's open group. Horn and
// spines take the belly colour and fins the wing colour, while the other crests have fixed
// colours. There is no default case: a new crest without a case here would draw nothing.
void DrawCrest(Svg& s, const DrakeLook& d) {
  const Colour c = d.belly;
  switch (d.crest) {
    case Crest::kHorn: s.Path("M34 30 L40 16 L44 32 Z", Ink(c)); break;
    case Crest::kFin:
      s.Path("M30 30 Q36 12 48 22 Q44 28 44 34 Z", Ink(d.wing));
      s.Path("M58 52 Q66 36 80 44 Q74 50 74 56 Z", Ink(d.wing));
      break;
    case Crest::kSpines:
      s.Path("M30 30 l4 -12 l6 10 l4 -10 l4 12 Z", Ink(c));
      s.Path("M56 52 l4 -10 l5 8 l5 -9 l5 9 l4 -8 l3 10 Z", Ink(c));
      break;
    case Crest::kFlame:
      s.Path("M30 32 Q26 16 38 8 Q36 18 44 16 Q40 24 46 32 Z", Ink(Colour::Hex("#ffb347")));
      s.Path("M34 30 Q34 22 39 18 Q40 26 42 30 Z", Paint::Flat(Colour::Hex("#fff07a")));
      break;
    case Crest::kCrystal:
      s.Path("M32 30 L36 12 L42 30 Z M40 30 L48 16 L48 32 Z", Ink(Colour::Hex("#35c8f0")));
      s.Path("M60 52 L66 36 L70 52 Z", Ink(Colour::Hex("#35c8f0")));
      break;
    case Crest::kBone:
      s.Path("M30 32 Q24 20 30 10 Q34 22 40 30 Z M40 30 Q42 18 52 14 Q48 24 46 32 Z", Ink(ink::kPaper));
      break;
    case Crest::kLeaf:
      s.Path("M32 30 Q30 12 48 10 Q46 26 40 32 Z", Ink(Colour::Hex("#8ad05a")));
      s.Path("M36 28 Q40 20 46 14", Paint::Line(ink::kInk, 2.5));
      break;
    case Crest::kStar:
      s.Path("M38 6 L41 16 L51 16 L43 22 L46 32 L38 26 L30 32 L33 22 L25 16 L35 16 Z", Ink(ink::kGold));
      break;
  }
}

// Paints from back to front: far wing, tail, body, legs, near wing, neck, crest, head. Both wings
// switch between a raised and a lowered path together, and the body sinks by 4 on the downstroke.
// The far wing is shaded to set it apart from the near one.
Svg Drake(const DrakeLook& d, bool step) {
  Svg s(128, 128);
  s.Shadow(64, 120, 30, 5, 0.18);
  s.Open(step ? "translate(0 4)" : "translate(0 0)");
  s.Path(step ? "M66 62 Q86 92 112 96 Q104 86 108 76 Q96 76 90 62 Z"
              : "M64 56 Q78 14 112 8 Q104 20 112 32 Q98 32 98 46 Q84 44 80 58 Z",
         Ink(d.wing.Shade(0.15)));
  s.Path("M84 72 Q104 70 122 84 Q108 84 104 94 Q94 82 80 84 Z", Ink(d.scale));
  s.Path("M44 66 Q48 50 66 50 Q90 52 90 72 Q88 92 64 92 Q46 90 44 66 Z", Ink(d.scale));
  s.Path("M50 76 Q62 90 82 80 Q76 90 64 90 Q52 88 50 76 Z", Paint::Flat(d.belly));
  s.Path("M60 94 v8 M74 92 v8", Paint::Line(ink::kInk, 6));
  s.Path(step ? "M56 64 Q50 96 26 104 Q32 92 28 84 Q40 84 44 68 Z"
              : "M56 56 Q46 16 14 12 Q24 24 18 36 Q32 36 32 50 Q44 48 48 60 Z",
         Ink(d.wing));
  // Neck and head last, so the wings never hide the face.
  s.Path("M48 66 Q36 52 30 42", Paint::Line(ink::kInk, 20));
  // The same curve again, narrower: 20 units of ink under 11 of scale colour leave a rim of 4.5 on
  // each side.
  s.Path("M48 66 Q36 52 30 42", Paint::Line(d.scale, 11));
  // The crest goes between neck and head, because its roots at about y 30 to 34 must disappear
  // behind the head, whose top is at y 28.
  DrawCrest(s, d);
  s.Path("M12 44 Q12 28 30 28 Q46 28 46 42 Q46 56 30 56 Q20 56 6 52 Q2 48 12 44 Z", Ink(d.scale));
  s.Path("M6 52 Q20 54 30 54 Q40 54 44 48 Q42 58 28 58 Q16 58 6 52 Z", Paint::Flat(d.scale.Shade()));
  s.Circle(24, 40, 4.5, Paint::Flat(ink::kInk));
  s.Path("M17 33 l12 4", Paint::Line(ink::kInk, 4));
  s.Path("M8 50 l3 -4 3 4", Paint{ink::kWhite.Str(), "", 0, 1});
  s.Close();
  return s;
}

// Columns are name, scale, belly, wing and crest; the three colours share a type, so a swapped
// pair would still compile. Horn and fin each serve two drakes, which differ by colour alone.
const DrakeLook kDrakes[] = {
    {"wyvern", Colour::Hex("#e0663a"), Colour::Hex("#ffd08a"), Colour::Hex("#b8385a"), Crest::kHorn},
    {"mire_drake", Colour::Hex("#4a9a6a"), Colour::Hex("#d9d36a"), Colour::Hex("#2f6a5a"), Crest::kFin},
    {"dune_drake", Colour::Hex("#d9a04a"), Colour::Hex("#fff0c0"), Colour::Hex("#a8562a"), Crest::kSpines},
    {"frost_drake", Colour::Hex("#a8d0f0"), Colour::Hex("#ffffff"), Colour::Hex("#3f7fe0"), Crest::kHorn},
    {"cinder_drake", Colour::Hex("#5a3a40"), Colour::Hex("#ff8a2a"), Colour::Hex("#d9453d"), Crest::kFlame},
    {"glimmer_drake", Colour::Hex("#7a5ad0"), Colour::Hex("#c8f0ff"), Colour::Hex("#4a3a90"), Crest::kCrystal},
    {"tide_drake", Colour::Hex("#3a8ac0"), Colour::Hex("#c8f0e0"), Colour::Hex("#2a5a8a"), Crest::kFin},
    {"bone_drake", Colour::Hex("#8a8aa0"), Colour::Hex("#e8e0d0"), Colour::Hex("#4a4a5a"), Crest::kBone},
    {"grove_drake", Colour::Hex("#6aa04a"), Colour::Hex("#f0e8a0"), Colour::Hex("#9b7fe0"), Crest::kLeaf},
    {"void_drake", Colour::Hex("#3a3266"), Colour::Hex("#ffc93c"), Colour::Hex("#ff5e7a"), Crest::kStar},
};

}  // namespace

namespace {
// Kinds with a drawing function of their own. A name must not occur twice across this table and
// kDrakes: EnemyFigure would return the first match, and AddEnemies would add the same art name
// again.
const std::pair<const char*, Svg (*)(bool)> kKinds[] = {
    {"sporeling", Sporeling}, {"duskwing", Duskwing}, {"bogblob", Bogblob}, {"stumpling", Stumpling}};
}  // namespace

// Takes the bare kind, without the enemy_ prefix. For "mire_drake" the first loop finds nothing
// and the second draws that row; "enemy_mire_drake" matches neither table and throws.
Svg EnemyFigure(const std::string& kind, bool step) {
  for (const auto& [name, draw] : kKinds) {
    if (kind == name) return draw(step);
  }
  for (const DrakeLook& drake : kDrakes)
    if (kind == drake.name) return Drake(drake, step);
  throw std::invalid_argument("no enemy " + kind);
}

// Adds a rest frame and a _step frame for each row of both tables, 14 kinds and so 28 images. A
// new row is picked up here and in EnemyFigure without further changes.
void AddEnemies(AssetSet& set) {
  for (const auto& [name, draw] : kKinds) {
    set.Add("enemies", fmt::format("enemy_{}", name), draw(false));
    set.Add("enemies", fmt::format("enemy_{}_step", name), draw(true));
  }
  for (const DrakeLook& drake : kDrakes) {
    set.Add("enemies", fmt::format("enemy_{}", drake.name), Drake(drake, false));
    set.Add("enemies", fmt::format("enemy_{}_step", drake.name), Drake(drake, true));
  }
}

}  // namespace artgen
