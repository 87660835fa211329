// Charm icons: the items that level-up cards offer beside weapons, each one object with a bold outline
// on a 128 px canvas, to sit in a card's dark icon well.
#include <functional>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// SVG centres a stroke on its path, so 3 of these 6 units fall inside the shape, where a later
// flat fill that reaches the edge covers them. Drawers that shade up to the edge therefore stroke
// the same outline again afterwards, and the two copies of such a path must stay alike.
constexpr double kLine = 6;
Paint Ink(Colour c) { return Paint::Inked(c, kLine); }
Paint Shine(double width = 6) { return Paint::Line(ink::kWhite, width, 0.7); }

// The wing goes down first, so the boot's shaft overlaps its root. The sole is a plain band from y
// 96 to 108 that runs over the boot's lower outline, which the last stroke puts back.
void Boots(Svg& s) {
  s.Path("M92 40 Q116 30 124 14 Q108 20 100 20 Q112 10 112 2 Q96 12 86 28 Z", Ink(ink::kPaper));
  s.Path("M40 20 H84 V74 L112 88 Q120 94 116 108 H30 Q26 108 28 100 Z", Ink(Colour::Hex("#b0683a")));
  s.Path("M30 96 H116 V108 H30 Z", Paint::Flat(Colour::Hex("#7a4426")));
  s.Path("M38 32 H86", Paint::Line(ink::kGold, 8));
  s.Path("M40 20 H84 V74 L112 88 Q120 94 116 108 H30 Q26 108 28 100 Z", Paint::Line(ink::kInk, kLine));
}

// A cut stone in the shape of a heart, so it is never taken for an experience gem.
void Heartstone(Svg& s) {
  // Held in a variable because the same path is filled first and stroked last, with the facets
  // painted between the two.
  const char* heart = "M64 114 L18 62 Q8 46 18 30 Q30 14 48 20 L64 34 L80 20 Q98 14 110 30 Q120 46 110 62 Z";
  s.Path(heart, Ink(ink::kRed));
  s.Path("M64 34 L48 20 Q30 14 18 30 Q8 46 18 62 L46 56 Z", Paint::Flat(ink::kRed.Light(0.3)));
  // This shade covers two separate areas in one path, the right lobe and the lower point, and
  // meets the light facet along the line from 46 56 to 64 34.
  s.Path("M64 34 L82 56 L110 62 Q120 46 110 30 Q98 14 80 20 Z M46 56 H82 L64 114 Z", Paint::Flat(ink::kRed.Shade()));
  s.Path("M46 56 L64 34 L82 56", Paint::Line(ink::kRed.Light(0.5), 3));
  s.Path(heart, Paint::Line(ink::kInk, kLine));
  s.Path("M26 40 Q30 30 40 28", Shine());
}

void Breastplate(Svg& s) {
  s.Path("M24 24 L48 16 Q64 30 80 16 L104 24 L110 60 L96 62 Q98 96 64 114 Q30 96 32 62 L18 60 Z", Ink(ink::kSteel));
  // The shade reuses the right-hand points of the outline, so moving one of those points means
  // changing all three paths.
  s.Path("M64 30 V110 Q98 96 96 62 L110 60 L104 24 L80 16 Q72 28 64 30 Z", Paint::Flat(Colour::Hex("#9aa6c9")));
  s.Path("M24 24 L48 16 Q64 30 80 16 L104 24 L110 60 L96 62 Q98 96 64 114 Q30 96 32 62 L18 60 Z",
         Paint::Line(ink::kInk, kLine));
  s.Path("M46 52 Q64 62 82 52", Paint::Line(ink::kGold, 7));
}

// The wooden caps come last to hide the flat ends of the glass: the glass runs from y 22 to 106,
// and the caps cover 12 to 26 and 102 to 116.
void Hourglass(Svg& s) {
  s.Path("M36 22 H92 Q92 56 68 64 Q92 72 92 106 H36 Q36 72 60 64 Q36 56 36 22 Z",
         Ink(ink::kPaper.Mix(ink::kGem, 0.25)));
  s.Path("M46 36 H82 Q80 50 64 58 Q48 50 46 36 Z M64 74 Q84 84 86 100 H42 Q44 84 64 74 Z", Paint::Flat(ink::kGold));
  s.Rect(24, 12, 80, 14, 6, Ink(Colour::Hex("#b0683a")));
  s.Rect(24, 102, 80, 14, 6, Ink(Colour::Hex("#b0683a")));
}

void Tome(Svg& s) {
  s.Path("M10 36 Q36 24 64 38 Q92 24 118 36 V104 Q92 92 64 106 Q36 92 10 104 Z", Ink(ink::kPaper));
  s.Path("M64 38 V106", Paint::Line(ink::kInk, kLine));
  s.Path("M22 52 Q36 46 52 52 M22 68 Q36 62 52 68 M22 84 Q36 78 52 84", Paint::Line(Colour::Hex("#c9b48a"), 4));
  // The star is small, so its outline is 4 wide instead of kLine; the full width would crowd its
  // points.
  s.Path("M90 46 L95 58 L108 59 L98 67 L101 80 L90 73 L79 80 L82 67 L72 59 L85 58 Z", Paint::Inked(ink::kGold, 4));
  // The upper edge of the cover is the lower edge of the pages traced the other way, and the lower
  // edge is the same curve moved down by 10. Reshape the pages and this path has to follow.
  s.Path("M10 104 Q36 92 64 106 Q92 92 118 104 V114 Q92 102 64 116 Q36 102 10 114 Z", Ink(ink::kPurple));
}

void Clover(Svg& s) {
  const Colour leaf = ink::kGreen;
  // Ink 14 wide under green 6 wide leaves a border of 4 on each side. The stem precedes the leaves
  // so that they cover its top.
  s.Path("M64 70 Q70 96 96 118", Paint::Line(ink::kInk, 14));
  s.Path("M64 70 Q70 96 96 118", Paint::Line(leaf.Shade(), 6));
  for (int i = 0; i < 4; ++i) {
    // One upright leaf is turned to 45, 135, 225 and 315 degrees. The pivot 64 62 is the leaf's
    // own tip, which is why the four meet in one point.
    s.Open(fmt::format("rotate({} 64 62)", i * 90 + 45));
    s.Path("M64 62 Q40 44 46 28 Q56 16 64 30 Q72 16 82 28 Q88 44 64 62 Z", Ink(leaf));
    s.Close();
  }
  // Covers the spot where the four outlined tips run together.
  s.Circle(64, 62, 6, Paint::Flat(leaf.Light(0.4)));
}

void Feather(Svg& s) {
  s.Path("M22 110 Q34 56 70 30 Q94 12 114 12 Q114 40 90 64 Q62 94 22 110 Z", Ink(ink::kGem.Light(0.3)));
  s.Path("M22 110 Q62 94 90 64 Q114 40 114 12 Q100 60 22 110 Z", Paint::Flat(ink::kGem.Shade(0.1)));
  // The quill is drawn over both tones to hide the seam between them, and before the final
  // outline.
  s.Path("M22 110 Q60 70 104 22", Paint::Line(ink::kInk, 5));
  s.Path("M22 110 Q34 56 70 30 Q94 12 114 12 Q114 40 90 64 Q62 94 22 110 Z", Paint::Line(ink::kInk, kLine));
}

void Horseshoe(Svg& s) {
  const char* arc = "M30 20 V60 Q30 102 64 102 Q98 102 98 60 V20";
  // The same open arc is stroked twice, 30 wide in ink and 18 wide in metal, which leaves an
  // outline of 6 on each side. The gem tips below are also 18 wide, so they recolour the metal
  // without touching that outline.
  s.Path(arc, Paint::Line(ink::kInk, 30));
  s.Path(arc, Paint::Line(Colour::Hex("#b8b2c8"), 18));
  s.Path("M30 20 V34 M98 20 V34", Paint::Line(ink::kGem, 18));
  // The nail holes mirror each other about x 64: 30 pairs with 98, and 42 with 86. They have to
  // stay within the 18 wide metal band.
  for (auto [x, y] : {std::pair{30.0, 60.0}, {42.0, 88.0}, {86.0, 88.0}, {98.0, 60.0}}) {
    s.Circle(x, y, 3.5, Paint::Flat(ink::kInk));
  }
}

void Gauntlet(Svg& s) {
  s.Path(
      "M34 112 V84 Q20 74 22 52 Q24 34 40 34 V24 Q40 14 50 14 Q60 14 60 24 V20 Q60 10 70 10 Q80 10 80 20 V24 Q80 "
      "16 90 16 Q100 16 100 28 V40 Q110 40 110 54 Q110 76 94 86 V112 Z",
      Ink(Colour::Hex("#b0683a")));
  s.Path("M40 34 Q50 44 60 34 Q70 44 80 34 Q90 44 100 40", Paint::Line(ink::kInk, 4));
  // The cuff spans y 92 to 114 and so hides the open wrist, whose edge is at y 112.
  s.Rect(30, 92, 68, 22, 6, Ink(ink::kGold));
  s.Path("M36 50 Q36 42 44 40", Shine());
}

void Lens(Svg& s) {
  // The handle starts about 37 from the centre of the glass, just inside its radius of 38, so the
  // glass drawn next hides the joint.
  s.Path("M78 78 L112 112", Paint::Line(ink::kInk, 24));
  s.Path("M78 78 L112 112", Paint::Line(Colour::Hex("#b0683a"), 12));
  s.Circle(52, 52, 38, Paint{ink::kGem.Light(0.6).Str(), ink::kInk.Str(), kLine});
  s.Circle(52, 52, 38, Paint::Line(ink::kGold, 8));
  // A thin ink line along the middle of the 8 wide gold rim leaves 3 of gold on either side.
  s.Circle(52, 52, 38, Paint::Line(ink::kInk, 2));
  s.Path("M34 40 Q40 28 52 26", Shine(7));
}

void Candle(Svg& s) {
  s.Ellipse(64, 110, 42, 10, Ink(ink::kGold));
  // The candle's foot is at y 110, the centre line of the dish, so it seems to stand in the dish
  // and not on its rim.
  s.Rect(44, 46, 40, 64, 8, Ink(ink::kPaper));
  s.Path("M70 50 V104", Paint::Line(Colour::Hex("#e0d2b4"), 8));
  s.Path("M64 46 V36", Paint::Line(ink::kInk, 4));
  s.Path("M64 36 Q50 24 60 8 Q64 18 70 14 Q80 26 64 36 Z", Paint::Inked(Colour::Hex("#ff9a2a"), 4));
  s.Path("M64 32 Q58 24 63 18 Q68 26 64 32 Z", Paint::Flat(Colour::Hex("#fff2b0")));
}

void Flask(Svg& s) {
  s.Rect(52, 8, 24, 16, 4, Ink(Colour::Hex("#b0683a")));
  s.Path("M54 24 H74 V44 L104 100 Q108 114 94 114 H34 Q20 114 24 100 L54 44 Z", Ink(ink::kPaper.Mix(ink::kGem, 0.2)));
  // At the liquid's surface, y 74, the glass is about 38 to 90 wide and the liquid 40 to 88. That
  // is less than the 3 units the outline reaches inwards, hence the repeated outline.
  s.Path("M40 74 H88 L102 100 Q104 110 94 110 H34 Q24 110 26 100 Z", Paint::Flat(ink::kGreen));
  s.Path("M54 24 H74 V44 L104 100 Q108 114 94 114 H34 Q20 114 24 100 L54 44 Z", Paint::Line(ink::kInk, kLine));
  s.Circle(56, 92, 5, Paint::Flat(ink::kWhite, 0.7));
  s.Circle(72, 84, 3, Paint::Flat(ink::kWhite, 0.7));
}

void Purse(Svg& s) {
  s.Path("M40 40 Q14 64 18 92 Q22 116 64 116 Q106 116 110 92 Q114 64 88 40 Z", Ink(Colour::Hex("#a0603a")));
  s.Path("M88 44 Q110 66 106 94 Q100 112 70 114 Q98 98 88 44 Z", Paint::Flat(Colour::Hex("#74401f")));
  s.Path("M40 40 Q14 64 18 92 Q22 116 64 116 Q106 116 110 92 Q114 64 88 40 Z", Paint::Line(ink::kInk, kLine));
  s.Path("M40 40 Q48 22 40 12 Q64 20 88 12 Q80 22 88 40 Z", Ink(Colour::Hex("#c98a5a")));
  // The cord lies on y 40, where the neck meets the bag, and covers the seam.
  s.Path("M38 40 H90", Paint::Line(ink::kGold, 8));
  s.Circle(64, 80, 16, Paint::Inked(ink::kGold, 5));
}

void Ring(Svg& s) {
  s.Ellipse(64, 80, 38, 30, Paint::Line(ink::kInk, 22));
  s.Ellipse(64, 80, 38, 30, Paint::Line(ink::kGold, 11));
  s.Path("M44 80 Q64 90 84 80", Paint::Line(Colour::Hex("#e0a52a"), 4));
  // The band's top is at y 50 and the stone reaches down to 56, so the stone must come after the
  // band to look set into it.
  s.Path("M64 12 L84 32 L64 56 L44 32 Z", Ink(ink::kPurple));
  s.Path("M64 14 L72 32 H46 Z", Paint::Flat(ink::kPurple.Light(0.5)));
}

}  // namespace

void AddCharms(AssetSet& set) {
  // The first string becomes part of the asset's name, so "boots" is added as charm_boots. A new
  // charm needs a drawer and a row here.
  const std::pair<const char*, std::function<void(Svg&)>> charms[] = {
      {"boots", Boots},
      {"heartstone", Heartstone},
      {"breastplate", Breastplate},
      {"hourglass", Hourglass},
      {"tome", Tome},
      {"clover", Clover},
      {"feather", Feather},
      {"horseshoe", Horseshoe},
      {"gauntlet", Gauntlet},
      {"lens", Lens},
      {"candle", Candle},
      {"flask", Flask},
      {"purse", Purse},
      {"ring", Ring},
  };
  for (const auto& [name, draw] : charms) {
    // Each charm gets its own canvas, since the drawers only append shapes and use fixed
    // coordinates for a 128 px square.
    Svg svg(128, 128);
    draw(svg);
    set.Add("charms", fmt::format("charm_{}", name), svg);
  }
}

}  // namespace artgen
