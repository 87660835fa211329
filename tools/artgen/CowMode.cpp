// The cow pasture: its herd (a cow and the crowned cow king), the goblin that runs from the team, the
// hay bales that wall the pasture and that the goblin runs round, the portal home and the chest the king leaves. Actors
// face left.
#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

Paint Ink(Colour c) { return Paint::Inked(c); }
Colour Hex(const char* h) { return Colour::Hex(h); }
const Colour kHide = Hex("#f4efe6"), kPatch = Hex("#3a3248"), kMuzzle = Hex("#f2a7a0"), kHorn = Hex("#e8d8a8");

// A cow drawn on a 128 canvas; `step` swings its legs. The king is the same cow, crowned and caped.
void DrawCow(Svg& s, bool step, bool king) {
  const double swing = step ? 6 : 0;
  s.Shadow(64, 116, 46, 8);
  for (double x : {38.0, 58.0, 80.0, 98.0}) {
    const double dx = (x == 38 || x == 80) ? swing : -swing;
    s.Path(fmt::format("M{} 90 l{} 22", x, dx), Paint::Line(ink::kInk, 11));
    s.Path(fmt::format("M{} 90 l{} 22", x, dx), Paint::Line(kHide.Shade(0.1), 5));
  }
  if (king) s.Path("M56 46 Q90 40 118 58 L122 96 Q92 84 60 88 Z", Ink(ink::kRed));
  s.Path("M104 60 Q122 70 118 92", Paint::Line(ink::kInk, 5));  // tail
  s.Ellipse(72, 72, 44, 24, Ink(kHide));
  s.Path("M80 52 Q96 50 100 64 Q92 74 80 68 Z M56 76 Q64 70 70 82 Q62 92 52 86 Z", Paint::Flat(kPatch));
  s.Path("M34 90 Q72 100 112 86 Q110 96 72 98 Q40 98 34 90 Z", Paint::Flat(kHide.Shade(0.2)));
  s.Path("M22 38 Q12 28 14 18 M42 38 Q52 28 50 18", Paint::Line(ink::kInk, 9));
  s.Path("M22 38 Q12 28 14 18 M42 38 Q52 28 50 18", Paint::Line(kHorn, 4));
  s.Ellipse(32, 54, 20, 18, Ink(kHide));
  s.Ellipse(26, 66, 15, 10, Ink(kMuzzle));
  s.Circle(21, 66, 2.5, Paint::Flat(ink::kInk));
  s.Circle(31, 66, 2.5, Paint::Flat(ink::kInk));
  s.Circle(26, 48, 4, Paint::Flat(ink::kInk));
  s.Circle(40, 48, 4, Paint::Flat(ink::kInk));
  s.Circle(24.5, 46.5, 1.4, Paint::Flat(ink::kWhite));
  s.Circle(38.5, 46.5, 1.4, Paint::Flat(ink::kWhite));
  if (king) {
    s.Path("M18 34 L16 14 L26 24 L33 8 L40 24 L50 14 L48 34 Z", Ink(ink::kGold));
    s.Circle(33, 26, 3, Paint::Flat(ink::kGem));
  }
}

Svg Cow(bool step, bool king) {
  Svg s(128, 128);
  DrawCow(s, step, king);
  return s;
}

// The goblin: small, green, big-eared, a stolen sack over its shoulder.
Svg Goblin(bool step) {
  const Colour skin = Hex("#7cc35a");
  const double swing = step ? 7 : 0;
  Svg s(128, 128);
  s.Shadow(64, 118, 30, 7);
  s.Path(fmt::format("M54 96 l{} 20 M74 96 l{} 20", -swing, swing), Paint::Line(ink::kInk, 10));
  s.Path(fmt::format("M54 96 l{} 20 M74 96 l{} 20", -swing, swing), Paint::Line(skin.Shade(0.2), 4));
  s.Ellipse(92, 70, 24, 26, Ink(Hex("#b08a5a")));
  s.Path("M80 52 Q92 44 104 52", Paint::Line(ink::kInk, 4));
  s.Path("M46 100 Q42 66 64 62 Q86 66 82 100 Z", Ink(Hex("#8a5a9a")));
  s.Circle(60, 44, 24, Ink(skin));
  s.Path("M38 40 L8 26 L36 54 Z M82 40 L108 22 L86 54 Z", Ink(skin.Light(0.1)));
  s.Path("M40 50 Q60 60 80 50", Paint::Line(skin.Shade(0.3), 3));
  s.Circle(50, 42, 5, Paint::Flat(Hex("#ffe14d")));
  s.Circle(68, 42, 5, Paint::Flat(Hex("#ffe14d")));
  s.Circle(49, 42, 2.2, Paint::Flat(ink::kInk));
  s.Circle(67, 42, 2.2, Paint::Flat(ink::kInk));
  s.Path("M50 56 l4 4 l4 -4 l4 4 l4 -4", Paint::Line(ink::kInk, 3));
  return s;
}

// A hay bale, the pasture's wall: square enough to stack in rows and columns, bound with two cords.
Svg HayBale() {
  const Colour hay = Hex("#e0b64a");
  Svg s(128, 128);
  s.Shadow(64, 112, 56, 9);
  s.Rect(10, 30, 108, 80, 14, Ink(hay));
  s.Rect(10, 30, 108, 24, 12, Paint::Flat(hay.Light(0.25)));
  s.Path("M12 96 Q64 104 116 96 V98 Q116 110 104 110 H24 Q12 110 12 98 Z", Paint::Flat(hay.Shade(0.2)));
  for (double x : {40.0, 88.0}) s.Path(fmt::format("M{0} 30 V110", x), Paint::Line(Hex("#8a5a2a"), 5));
  s.Path("M20 70 l10 -4 M56 80 l12 -3 M96 66 l10 4 M24 44 l8 -3 M70 42 l10 2", Paint::Line(hay.Shade(0.3), 3));
  return s;
}

// The way home: a ring of blue light round a deep centre.
Svg Portal() {
  Svg s(128, 128);
  s.Shadow(64, 116, 40, 8);
  s.Ellipse(64, 64, 46, 54, Ink(Hex("#3f7fe0")));
  s.Ellipse(64, 64, 34, 42, Paint::Flat(Hex("#2a2060")));
  s.Path("M64 30 Q92 46 78 72 Q64 92 44 78", Paint::Line(Hex("#9ad0ff"), 6));
  s.Path("M64 98 Q36 82 50 56", Paint::Line(Hex("#9ad0ff"), 4, 0.7));
  s.Circle(64, 64, 8, Paint::Flat(ink::kWhite, 0.8));
  return s;
}

// The king's chest: gold-bound, its lid opening on the second frame.
Svg Chest(bool open) {
  const Colour wood = Hex("#9a5a34");
  Svg s(128, 128);
  s.Shadow(64, 114, 42, 8);
  s.Rect(24, 62, 80, 48, 6, Ink(wood));
  s.Rect(24, 62, 80, 10, 3, Paint::Flat(ink::kGold));
  s.Rect(58, 70, 12, 16, 3, Ink(ink::kGold));
  if (open) {
    s.Path("M24 62 L30 28 H98 L104 62 Z", Ink(wood.Light(0.15)));
    s.Circle(52, 56, 8, Ink(ink::kGold));
    s.Circle(74, 54, 9, Ink(ink::kGold));
    s.Path("M64 40 l4 -14 l4 14 Z", Paint::Flat(ink::kWhite, 0.8));
  } else {
    s.Path("M24 62 Q24 40 64 38 Q104 40 104 62 Z", Ink(wood.Light(0.15)));
  }
  return s;
}

}  // namespace

void AddCowMode(AssetSet& set) {
  set.Add("cow", "enemy_cow", Cow(false, false));
  set.Add("cow", "enemy_cow_step", Cow(true, false));
  set.Add("cow", "enemy_cow_king", Cow(false, true));
  set.Add("cow", "enemy_cow_king_step", Cow(true, true));
  set.Add("cow", "enemy_goblin", Goblin(false));
  set.Add("cow", "enemy_goblin_step", Goblin(true));
  set.Add("cow", "prop_haybale", HayBale());
  set.Add("cow", "cow_portal", Portal());
  set.Add("cow", "cow_chest", Chest(false));
  set.Add("cow", "cow_chest_open", Chest(true));
}

}  // namespace artgen
