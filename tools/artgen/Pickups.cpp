// What the team picks up: experience gems of four sizes, coins, chests and boxes, healing, the magnet
// and the bomb. Small pick-ups use a 64 px canvas with the same 4 px outline, so they read boldly.
#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// Leaves the width to Inked's default, unlike the function of the same name in Icons.cpp, which
// passes 6.
Paint Ink(Colour c) { return Paint::Inked(c); }

// An experience gem; `scale` grows it inside the same canvas, so that bigger gems look bigger.
Svg Gem(Colour c, double scale) {
  Svg s(64, 64);
  // Lies outside the scaled group, so it stays on the ground at y = 60 and only its width follows
  // the gem.
  s.Shadow(32, 60, 12 * scale, 3, 0.2);
  // Moves the centre to the origin, scales, and moves it back, so the gem grows around (32, 32).
  // At 0.62 it runs from about y = 15.9 to 48.1 instead of 6 to 58.
  s.Open(fmt::format("translate(32 32) scale({}) translate(-32 -32)", scale));
  // Dividing by the scale cancels the group's scaling: 4 / 0.62 is about 6.45, which is drawn as 4
  // again. Without it small gems would get thinner outlines. A scale of zero is not allowed.
  s.Path("M32 6 L52 26 L32 58 L12 26 Z", Paint::Inked(c, 4 / scale));
  s.Path("M32 9 L39 26 H15 Z", Paint::Flat(c.Light(0.65)));
  s.Path("M39 26 H49 L32 54 Z", Paint::Flat(c.Shade(0.3)));
  s.Close();
  return s;
}

// As with the coin icon, a darker disc shows below the face as its edge, here 5 units lower.
Svg Coin() {
  Svg s(64, 64);
  s.Ellipse(32, 36, 24, 24, Ink(Colour::Hex("#e09a1c")));
  s.Ellipse(32, 31, 24, 24, Ink(ink::kGold));
  s.Ellipse(32, 31, 14, 14, Paint::Line(Colour::Hex("#e0a52a"), 4));
  s.Path("M18 22 Q22 12 32 10", Paint::Line(ink::kWhite, 4, 0.8));
  return s;
}

// Both states share the box, bands and lock, and only the part above y = 62 differs, so the chest
// does not shift when it opens.
Svg Chest(bool open) {
  Svg s(128, 128);
  s.Shadow(64, 114, 46, 8);
  const Colour wood = Colour::Hex("#b0683a"), band = ink::kGold;
  s.Path("M20 62 H108 V106 Q108 112 102 112 H26 Q20 112 20 106 Z", Ink(wood));
  s.Path("M20 92 H108 V106 Q108 112 102 112 H26 Q20 112 20 106 Z", Paint::Flat(wood.Shade()));
  if (open) {
    s.Path("M24 62 Q64 30 104 62 Z", Paint{s.Radial(64, 62, 44, Colour::Hex("#fff2b0"), ink::kGold, 1, 0.2)});
    s.Path("M20 50 Q22 18 64 16 Q106 18 108 50 L100 28 Q64 6 28 28 Z", Ink(wood.Shade(0.15)));
    // The coins sit at x = 44, 64 and 84, the middle one 6 units higher. They come after the box,
    // so their lower edges overlap its rim.
    for (int i = 0; i < 3; ++i) s.Circle(44 + i * 20, 56 - (i % 2) * 6, 8, Paint::Inked(ink::kGold, 3));
  } else {
    s.Path("M20 62 V48 Q20 22 64 22 Q108 22 108 48 V62 Z", Ink(wood.Light(0.08)));
    s.Path("M30 36 Q44 28 60 28", Paint::Line(ink::kWhite, 5, 0.5));
  }
  // Follows the lid so that the bands run over both lid and box. The gold line on top is 6
  // narrower and 2 shorter at each end, which leaves ink around it.
  s.Path("M34 24 V112 M94 24 V112", Paint::Line(ink::kInk, 12));
  s.Path("M34 26 V110 M94 26 V110", Paint::Line(band, 6));
  // Spans y = 54 to 78 and so covers the seam between lid and box at 62.
  s.Rect(54, 54, 20, 24, 5, Ink(band));
  s.Circle(64, 64, 3, Paint::Flat(ink::kInk));
  return s;
}

Svg Crate() {
  Svg s(128, 128);
  s.Shadow(64, 114, 44, 8);
  const Colour wood = Colour::Hex("#c99058");
  s.Rect(22, 28, 84, 84, 8, Ink(wood));
  s.Rect(24, 96, 80, 14, 6, Paint::Flat(wood.Shade()));
  s.Path("M30 36 L98 104 M98 36 L30 104", Paint::Line(wood.Shade(0.3), 8));
  s.Rect(22, 28, 84, 84, 8, Paint::Line(ink::kInk, 4));
  // The board lines follow the crossed braces and run over them.
  s.Path("M22 44 H106 M22 96 H106", Paint::Line(ink::kInk, 4));
  s.Path("M32 34 H70", Paint::Line(ink::kWhite, 4, 0.5));
  return s;
}

Svg Meat() {
  Svg s(64, 64);
  s.Shadow(32, 58, 20, 4, 0.2);
  s.Path("M42 42 L52 52", Paint::Line(ink::kInk, 12));
  s.Path("M42 42 L52 52", Paint::Line(ink::kPaper, 5));
  s.Circle(55, 48, 5, Paint::Inked(ink::kPaper, 3));
  s.Circle(49, 55, 5, Paint::Inked(ink::kPaper, 3));
  // The meat goes over the bone's upper end, the same order as in the food icon.
  s.Path("M10 28 Q10 8 30 8 Q50 10 48 30 Q46 46 30 48 Q10 48 10 28 Z", Ink(Colour::Hex("#c8642e")));
  s.Path("M14 36 Q22 46 34 44 Q46 40 47 32 Q46 46 30 48 Q14 48 14 36 Z", Paint::Flat(Colour::Hex("#94421f")));
  s.Path("M18 22 Q22 14 30 13", Paint::Line(Colour::Hex("#f5a66a"), 4));
  return s;
}

Svg Potion() {
  Svg s(64, 64);
  s.Shadow(32, 60, 16, 3, 0.2);
  s.Rect(25, 4, 14, 10, 3, Ink(Colour::Hex("#b0683a")));
  s.Path("M26 14 H38 V22 Q54 28 54 42 Q54 58 32 58 Q10 58 10 42 Q10 28 26 22 Z", Ink(ink::kPaper.Mix(ink::kGem, 0.2)));
  // The liquid stops at y = 56, two units above the bottom of the glass, which is half the
  // outline's width. The glass outline is then drawn again over its edge.
  s.Path("M12 40 Q32 34 52 40 Q54 56 32 56 Q10 56 12 40 Z", Paint::Flat(ink::kRed));
  s.Path("M26 14 H38 V22 Q54 28 54 42 Q54 58 32 58 Q10 58 10 42 Q10 28 26 22 Z", Paint::Line(ink::kInk, 4));
  s.Path("M18 34 Q20 28 26 27", Paint::Line(ink::kWhite, 3));
  return s;
}

Svg Magnet() {
  Svg s(64, 64);
  s.Shadow(32, 60, 18, 3, 0.2);
  const char* arc = "M14 12 V34 Q14 52 32 52 Q50 52 50 34 V12";
  s.Path(arc, Paint::Line(ink::kInk, 20));
  s.Path(arc, Paint::Line(ink::kRed, 12));
  // The pole ends get ink a second time, over the red. It starts at y = 10, two above the steel,
  // so a dark edge shows at the tips.
  s.Path("M14 10 V20 M50 10 V20", Paint::Line(ink::kInk, 20));
  s.Path("M14 12 V20 M50 12 V20", Paint::Line(ink::kSteel, 12));
  s.Path("M20 36 Q22 44 30 46", Paint::Line(ink::kWhite, 3, 0.7));
  return s;
}

// The order hides the joins: the neck covers the lower end of the fuse, and the body, whose top is
// at y = 18, covers the bottom of the neck at 22.
Svg Bomb() {
  Svg s(64, 64);
  s.Shadow(30, 60, 18, 3, 0.2);
  s.Path("M38 16 Q44 6 54 8", Paint::Line(ink::kInk, 7));
  s.Path("M38 16 Q44 6 54 8", Paint::Line(Colour::Hex("#c9a882"), 3));
  s.Path("M54 2 L57 7 L62 8 L57 10 L55 15 L52 10 L47 9 L52 7 Z", Paint::Flat(ink::kGold));
  s.Rect(28, 12, 14, 10, 3, Ink(ink::kGrey));
  s.Circle(30, 38, 20, Ink(Colour::Hex("#3d3558")));
  s.Path("M18 30 Q22 22 30 21", Paint::Line(ink::kWhite, 4, 0.6));
  return s;
}

}  // namespace

// The scales rise with the gem's rank and stop at 1.0, where the shape fills the height from 6 to
// 58 of the 64 px canvas. The mock-up loads the first three gems, the coin, the closed chest and
// the meat by these names, so a rename has to be made there too.
void AddPickups(AssetSet& set) {
  set.Add("pickups", "gem_xp_small", Gem(ink::kGem, 0.62));
  set.Add("pickups", "gem_xp_medium", Gem(ink::kGreen, 0.78));
  set.Add("pickups", "gem_xp_large", Gem(ink::kPurple, 0.9));
  set.Add("pickups", "gem_xp_huge", Gem(ink::kRed, 1.0));
  set.Add("pickups", "pickup_coin", Coin());
  set.Add("pickups", "pickup_chest", Chest(false));
  set.Add("pickups", "pickup_chest_open", Chest(true));
  set.Add("pickups", "pickup_box", Crate());
  set.Add("pickups", "pickup_meat", Meat());
  set.Add("pickups", "pickup_potion", Potion());
  set.Add("pickups", "pickup_magnet", Magnet());
  set.Add("pickups", "pickup_bomb", Bomb());
}

}  // namespace artgen
