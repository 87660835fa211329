// Stage one's meadow: two quiet ground tiles, each 20 world units square drawn on 256 px, and props.
// Ground stays low in contrast so that actors stand out; nothing touches a tile's edge, so tiles
// repeat without seams.
#include <random>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// Tiles and banner both derive their greens from this colour, so they change together.
const Colour kGrass = Colour::Hex("#6aa84f");

// Draws three blades from one foot at (x, y), using relative steps. With size 10 the side blades
// reach 6 across and 10 up, the middle one 13 up. The minus signs are literal text in the format,
// so size must be positive.
void Tuft(Svg& s, double x, double y, double size) {
  s.Path(
      fmt::format("M{0:.1f} {1:.1f} l{2:.1f} -{3:.1f} M{0:.1f} {1:.1f} l0 -{4:.1f} M{0:.1f} {1:.1f} l-{2:.1f} -{3:.1f}",
                  x, y, size * 0.6, size, size * 1.3),
      Paint::Line(kGrass.Shade(0.22), 3));
}

// The ranges keep every shape inside the tile. A light patch has its centre at 50 to 206 and a
// half-width under 44, so it stays between 6 and 250.
Svg Ground(unsigned seed) {
  Svg s(256, 256);
  s.Rect(0, 0, 256, 256, 0, Paint::Flat(kGrass));
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 3; ++i) {
    double x = 50 + u(rng) * 156, y = 50 + u(rng) * 156;
    s.Ellipse(x, y, 26 + u(rng) * 18, 14 + u(rng) * 10, Paint::Flat(kGrass.Light(0.1)));
  }
  for (int i = 0; i < 2; ++i) {
    double x = 50 + u(rng) * 156, y = 50 + u(rng) * 156;
    s.Ellipse(x, y, 22 + u(rng) * 14, 10 + u(rng) * 6, Paint::Flat(kGrass.Shade(0.08)));
  }
  // Blades grow upwards, so even a size 10 tuft at the smallest y, 24, stops at 11.
  for (int i = 0; i < 9; ++i) Tuft(s, 16 + u(rng) * 224, 24 + u(rng) * 216, 6 + u(rng) * 4);
  return s;
}

Paint Ink(Colour c) { return Paint::Inked(c); }

Svg Bush() {
  Svg s(128, 128);
  // Later shapes cover earlier ones, so the shadow comes first and the shading follows the
  // outline.
  s.Shadow(64, 112, 46, 9);
  const Colour leaf = Colour::Hex("#4f9a4a");
  // Banner() holds its own copy of this outline, so a change of shape has to be made in both.
  s.Path("M20 104 Q6 80 26 66 Q24 40 50 40 Q60 22 82 32 Q106 34 104 60 Q124 72 110 100 Q64 116 20 104 Z", Ink(leaf));
  s.Path("M24 96 Q64 112 108 94 Q106 104 100 106 Q64 116 26 106 Z", Paint::Flat(leaf.Shade()));
  s.Path("M40 56 Q46 46 58 46 M78 42 Q88 40 94 48", Paint::Line(leaf.Light(0.4), 5));
  s.Circle(44, 80, 6, Paint::Inked(ink::kRed, 3));
  s.Circle(84, 70, 6, Paint::Inked(ink::kRed, 3));
  s.Circle(70, 92, 5, Paint::Inked(ink::kRed, 3));
  return s;
}

Svg Rock() {
  Svg s(128, 128);
  s.Shadow(64, 106, 44, 8);
  const Colour stone = Colour::Hex("#a09cb8");
  s.Path("M16 100 Q10 70 34 52 Q50 30 78 36 Q112 44 114 80 Q118 102 96 106 Q56 112 16 100 Z", Ink(stone));
  s.Path("M20 96 Q60 106 112 92 Q110 104 96 106 Q56 112 18 102 Z", Paint::Flat(stone.Shade()));
  s.Path("M40 56 Q54 42 72 44", Paint::Line(stone.Light(0.5), 5));
  s.Path("M70 62 L82 76 L78 90", Paint::Line(stone.Shade(0.35), 4));
  s.Path("M30 78 Q40 64 56 66 Q48 74 30 78 Z", Paint::Flat(Colour::Hex("#5aa45a")));
  return s;
}

Svg Tree() {
  Svg s(128, 192);
  s.Shadow(64, 178, 44, 10);
  const Colour leaf = Colour::Hex("#3f8f4c"), bark = Colour::Hex("#8a5a3a");
  // The trunk goes before the crown, which sags to about y 121 and so hides the trunk's flat top
  // at 110.
  s.Path("M52 176 Q56 140 54 110 H74 Q72 140 78 176 Q64 182 52 176 Z", Ink(bark));
  s.Path("M66 112 H74 Q72 140 78 176 Q72 178 68 178 Q70 140 66 112 Z", Paint::Flat(bark.Shade()));
  s.Path("M14 104 Q0 70 28 56 Q24 20 60 16 Q84 4 100 30 Q128 40 118 74 Q130 100 104 118 Q64 132 14 104 Z", Ink(leaf));
  s.Path("M18 100 Q64 126 112 106 Q108 116 104 118 Q64 132 16 106 Z", Paint::Flat(leaf.Shade()));
  s.Path("M36 50 Q44 34 62 30 M92 40 Q104 46 106 58", Paint::Line(leaf.Light(0.4), 6));
  return s;
}

Svg Flowers() {
  Svg s(128, 128);
  const Colour stem = Colour::Hex("#4f9a4a");
  const std::tuple<double, double, Colour> blooms[] = {
      {36, 70, ink::kPaper}, {70, 58, ink::kGold}, {92, 84, ink::kPaper}, {56, 92, Colour::Hex("#f29aa8")}};
  for (const auto& [x, y, c] : blooms) {
    s.Path(fmt::format("M{} {} v18", x, y), Paint::Line(stem, 4));
    for (int i = 0; i < 5; ++i) {
      // One ellipse above the centre is turned about (x, y) by 0, 72, 144, 216 and 288 degrees.
      // Each Open needs its Close, or the turn would carry over to later shapes.
      s.Open(fmt::format("rotate({} {} {})", i * 72, x, y));
      s.Ellipse(x, y - 7, 5, 7, Paint::Inked(c, 3));
      s.Close();
    }
    // Drawn after the petals to cover the point where they meet.
    s.Circle(x, y, 4, Paint::Flat(ink::kGold.Shade(0.1)));
  }
  return s;
}

Svg Log() {
  Svg s(192, 96);
  s.Shadow(96, 80, 80, 9);
  const Colour bark = Colour::Hex("#8a5a3a"), rings = Colour::Hex("#e8c48a");
  s.Path("M30 30 H158 Q170 52 158 76 H30 Z", Ink(bark));
  s.Path("M30 62 H160 Q158 70 158 76 H30 Z", Paint::Flat(bark.Shade()));
  s.Path("M60 42 H110 M80 56 H140", Paint::Line(bark.Shade(0.35), 4));
  // The cut end spans y 30 to 76, the trunk's full height, and hides its straight left edge.
  s.Ellipse(30, 53, 16, 23, Ink(rings));
  s.Ellipse(30, 53, 7, 11, Paint::Line(bark.Light(0.1), 3));
  s.Path("M120 30 Q124 14 138 12 Q134 24 126 30 Z", Ink(Colour::Hex("#4f9a4a")));
  return s;
}

// The stage's picture on the stage page: the meadow at dusk with a far keep.
Svg Banner() {
  Svg s(512, 256);
  s.Rect(0, 0, 512, 256, 0, Paint{s.Vertical(0, 180, Colour::Hex("#ffcf8a"), Colour::Hex("#f08a5a"))});
  s.Circle(380, 96, 40, Paint::Flat(Colour::Hex("#fff2c4")));
  s.Path("M0 170 Q120 120 240 150 Q360 110 512 140 V256 H0 Z", Paint::Flat(Colour::Hex("#7a9a6a")));
  // The foot at y 140 lies below the hill's crest, which is at about 128 to 134 here, so no sky
  // shows beneath the walls.
  s.Path("M300 140 V96 H312 V86 H324 V96 H336 V86 H348 V96 H360 V140 Z", Paint::Flat(Colour::Hex("#5a7a5a")));
  s.Path("M0 200 Q140 160 280 190 Q400 170 512 186 V256 H0 Z", Paint::Flat(kGrass));
  s.Path("M0 236 Q180 206 360 230 Q440 220 512 226 V256 H0 Z", Paint::Flat(kGrass.Shade(0.12)));
  for (int i = 0; i < 7; ++i) Tuft(s, 40 + i * 70, 222 + (i % 3) * 8, 8);
  s.Open("translate(4 130) scale(0.7)");
  s.Path("M20 104 Q6 80 26 66 Q24 40 50 40 Q60 22 82 32 Q106 34 104 60 Q124 72 110 100 Q64 116 20 104 Z",
         Paint::Inked(Colour::Hex("#4f9a4a")));
  s.Close();
  s.Embed(EnemyFigure("sporeling", false), "translate(300 150) scale(0.7)");
  s.Embed(EnemyFigure("bogblob", false), "translate(380 166) scale(0.6)");
  s.Embed(EnemyFigure("duskwing", true), "translate(250 40) scale(0.55)");
  // The negative x scale mirrors the figure, which therefore extends to the left from x 215.
  s.Embed(HeroFigure(0, true), "translate(215 138) scale(-0.9 0.9)");
  // Last, so that nothing overlaps the frame. A 4 wide line set in by 2 ends exactly at the
  // picture's edge.
  s.Rect(2, 2, 508, 252, 0, Paint::Line(ink::kInk, 4));
  return s;
}

}  // namespace

// The two ground tiles differ only in their seed, which moves and resizes patches and tufts.
void AddStageOne(AssetSet& set) {
  set.Add("stage1", "ground_meadow_a", Ground(11));
  set.Add("stage1", "ground_meadow_b", Ground(23));
  set.Add("stage1", "prop_bush", Bush());
  set.Add("stage1", "prop_rock", Rock());
  set.Add("stage1", "prop_tree", Tree());
  set.Add("stage1", "prop_flowers", Flowers());
  set.Add("stage1", "prop_log", Log());
  set.Add("stage1", "stage_banner_1", Banner());
}

}  // namespace artgen
