// The icon set for currencies, menus and stats, on a 128 px canvas. Icons sit small on screen, so
// their outline is thicker than an actor's, and each is one bold silhouette.
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// Outline width in canvas units, shared by Ink, InkLine and the flap in Mail. The paired wide and
// narrow lines below carry their own numbers, so a change here does not reach them.
constexpr double kLine = 6;

Paint Ink(Colour c) { return Paint::Inked(c, kLine); }
Paint InkLine(double width = kLine) { return Paint::Line(ink::kInk, width); }

std::string StarPath(double cx, double cy, double outer, double inner) {
  std::string d;
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5;
    // Even corners are the points and odd ones the notches, so `outer` must be the larger radius
    // for a point to face up.
    double r = i % 2 == 0 ? outer : inner;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

// The darker disc sits 8 units lower than the face, so only a crescent of it stays visible below
// and reads as the coin's thickness. It has to be drawn first.
void Coin(Svg& s) {
  s.Circle(64, 70, 50, Ink(Colour::Hex("#e09a1c")));
  s.Circle(64, 62, 50, Ink(ink::kGold));
  s.Circle(64, 62, 34, Paint::Flat(Colour::Hex("#f0b22e")));
  s.Circle(64, 62, 34, Paint::Line(Colour::Hex("#c9801a"), 5));
  s.Path(StarPath(64, 62, 18, 8), Paint::Flat(Colour::Hex("#ffe27a")));
  s.Path("M30 44 Q38 26 58 22", Paint::Line(ink::kWhite, 6, 0.8));
}

// The outline is drawn twice. Ink fills and outlines the stone, the flat facets then paint over
// the inner half of that outline, and the last InkLine restores it. Both passes need the same
// path. Star, Bag, Sword, Shield, Heart, Rune and Relic work the same way.
void Diamond(Svg& s) {
  s.Path("M64 14 L106 48 L64 114 L22 48 Z", Ink(ink::kGem));
  s.Path("M64 18 L78 48 H27 Z", Paint::Flat(Colour::Hex("#c4f4ff")));
  s.Path("M78 48 H101 L64 108 Z", Paint::Flat(Colour::Hex("#1a8fd0")));
  s.Path("M64 14 L106 48 L64 114 L22 48 Z", InkLine());
}

void Food(Svg& s) {
  // A roast drumstick: the stamina that a run costs.
  s.Path("M86 84 L104 102", Paint::Line(ink::kInk, 22));
  // A stroke cannot have an outline of its own, so a narrower line goes over a wider ink line on
  // the same path. Here (22 - 10) / 2 leaves 6 units of ink on each side, the same as kLine. The
  // other icons that outline strokes use this pairing too.
  s.Path("M86 84 L104 102", Paint::Line(ink::kPaper, 10));
  s.Circle(108, 96, 10, Ink(ink::kPaper));
  s.Circle(100, 108, 10, Ink(ink::kPaper));
  // Comes after the bone so that the meat overlaps the bone's upper end.
  s.Path("M22 58 Q22 20 58 18 Q96 20 94 58 Q92 88 60 94 Q22 94 22 58 Z", Ink(Colour::Hex("#c8642e")));
  s.Path("M30 72 Q42 90 64 88 Q86 84 92 62 Q90 88 60 94 Q28 92 30 72 Z", Paint::Flat(Colour::Hex("#94421f")));
  s.Path("M36 44 Q42 30 56 28", Paint::Line(Colour::Hex("#f5a66a"), 7));
}

void Ticket(Svg& s) {
  // The ticket is drawn upright and the group turns it 12 degrees anticlockwise around the canvas
  // centre. Shapes added before the matching Close are turned with it.
  s.Open("rotate(-12 64 64)");
  // Both short sides curve 12 units inwards, to x = 24 and x = 104 at y = 64, for the torn
  // notches. The shading below repeats these curves, so the two paths change together.
  s.Path("M12 36 H116 V54 Q104 58 104 64 Q104 70 116 74 V92 H12 V74 Q24 70 24 64 Q24 58 12 54 Z", Ink(ink::kPurple));
  s.Path("M14 80 Q24 70 24 64 V92 H14 Z M104 64 Q104 70 114 80 V90 H104 Z", Paint::Flat(ink::kPurple.Shade()));
  s.Path("M44 42 V86", Paint{"none", ink::kPaper.Str(), 4, 0.8});
  s.Path("M72 50 L76 58 L85 59 L78 65 L80 74 L72 69 L64 74 L66 65 L59 59 L68 58 Z", Paint::Flat(ink::kGold));
  s.Close();
}

// The bars cover x = 30 to 54 and 74 to 98, mirrored around the centre at 64.
void Pause(Svg& s) {
  s.Rect(30, 22, 24, 84, 10, Ink(ink::kPaper));
  s.Rect(74, 22, 24, 84, 10, Ink(ink::kPaper));
}

// Each of the eight teeth adds four corners: root, tip, tip, root. The first tooth, at angle 0,
// gives M100.1 52.0 L116.9 53.3 L116.9 74.7 L100.1 76.0. The line from one tooth's last corner to
// the next tooth's first forms the valley, so the 0.32 radian half width must stay below pi / 8,
// about 0.39, or neighbouring teeth would cross.
void Gear(Svg& s) {
  std::string d;
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    auto at = [&](double r, double da) {
      return fmt::format("{:.1f} {:.1f}", 64 + r * std::cos(a + da), 64 + r * std::sin(a + da));
    };
    d += fmt::format("{}{} L{} L{} L{} ", i == 0 ? "M" : "L", at(38, -0.32), at(54, -0.2), at(54, 0.2), at(38, 0.32));
  }
  d += "Z";
  s.Path(d, Ink(Colour::Hex("#b8b2c8")));
  // The hub is a disc in the panel colour, not a hole, so it keeps that colour on whatever
  // background the icon lies.
  s.Circle(64, 64, 18, Ink(ink::kPanel));
  s.Path("M38 46 Q46 34 60 30", Paint::Line(ink::kWhite, 5, 0.7));
}

// Both arms go down in ink before either goes down in paper. Finishing one arm at a time would
// leave the second arm's ink running across the first. This is the cross icon and has nothing to
// do with Svg's Close, which ends a group.
void Close(Svg& s) {
  s.Path("M34 34 L94 94 M94 34 L34 94", Paint::Line(ink::kInk, 30));
  s.Path("M34 34 L94 94 M94 34 L34 94", Paint::Line(ink::kPaper, 16));
}

void Back(Svg& s) {
  s.Path("M58 22 L18 62 L58 102 V80 H108 V44 H58 Z", Ink(ink::kPaper));
  // This band hangs below the shaft, outside the arrow's own shape, and gives it depth. Its top
  // covers half of the line at y = 80, which the last pass draws again.
  s.Path("M58 80 H108 V94 H58 Z", Paint::Flat(Colour::Hex("#d8ccb2")));
  s.Path("M58 22 L18 62 L58 102 V80 H108 V44 H58 Z", InkLine());
}

void Lock(Svg& s) {
  s.Path("M40 58 V42 Q40 18 64 18 Q88 18 88 42 V58", Paint::Line(ink::kInk, 22));
  s.Path("M40 58 V42 Q40 18 64 18 Q88 18 88 42 V58", Paint::Line(Colour::Hex("#b8b2c8"), 10));
  // The shackle's ends reach y = 58, four units below the body's top edge, so the body must come
  // later to hide them.
  s.Rect(24, 54, 80, 60, 14, Ink(ink::kGold));
  s.Rect(27, 92, 74, 19, 10, Paint::Flat(Colour::Hex("#e0a52a")));
  s.Path("M64 74 V90", Paint::Line(ink::kInk, 10));
}

// The star path is built twice from the same four numbers; change them together or the final
// outline will no longer fit the fill.
void Star(Svg& s) {
  s.Path(StarPath(64, 68, 54, 26), Ink(ink::kGold));
  s.Path("M64 72 L96 96 L84 60 Z", Paint::Flat(Colour::Hex("#e0a52a")));
  s.Path(StarPath(64, 68, 54, 26), InkLine());
  s.Path("M52 44 L60 28", Paint::Line(ink::kWhite, 6, 0.8));
}

void Mail(Svg& s) {
  s.Rect(14, 30, 100, 72, 12, Ink(ink::kPaper));
  // The fill is "none" because SVG fills an open path as if it were closed, which would turn the
  // flap into a solid triangle.
  s.Path("M18 36 L64 72 L110 36", Paint{"none", ink::kInk.Str(), kLine});
  s.Path("M20 96 L52 66 M108 96 L76 66", Paint::Line(Colour::Hex("#d8ccb2"), 5));
  // The seal is centred on the flap's tip at (64, 72), so the two move together.
  s.Circle(64, 72, 10, Ink(ink::kRed));
}

void Chat(Svg& s) {
  s.Path("M24 22 H104 Q116 22 116 34 V76 Q116 88 104 88 H56 L32 108 V88 H24 Q12 88 12 76 V34 Q12 22 24 22 Z",
         Ink(ink::kPaper));
  // The dots land at x = 40, 64 and 88, and y = 55 is the middle of the bubble's body, which runs
  // from 22 to 88 without the tail.
  for (int i = 0; i < 3; ++i) s.Circle(40 + i * 24, 55, 8, Paint::Flat(ink::kPanel));
}

// Built from back to front. The handles end inside the cup and the stem starts at y = 78, above
// the cup's lowest point at 82, so the cup has to come after them to hide the joins.
void Trophy(Svg& s) {
  s.Path("M34 34 Q10 34 14 54 Q18 70 40 68 M94 34 Q118 34 114 54 Q110 70 88 68", Paint::Line(ink::kInk, 18));
  s.Path("M34 34 Q10 34 14 54 Q18 70 40 68 M94 34 Q118 34 114 54 Q110 70 88 68", Paint::Line(ink::kGold, 7));
  s.Rect(38, 98, 52, 18, 6, Ink(Colour::Hex("#a0603a")));
  s.Path("M56 78 H72 V98 H56 Z", Ink(Colour::Hex("#e0a52a")));
  s.Path("M30 16 H98 V44 Q98 82 64 82 Q30 82 30 44 Z", Ink(ink::kGold));
  s.Path("M72 20 H94 V44 Q94 74 66 78 Q84 66 72 20 Z", Paint::Flat(Colour::Hex("#e0a52a")));
  s.Path("M44 26 V50", Paint::Line(ink::kWhite, 6, 0.8));
}

// The handle's ends reach y = 44, below the bag's top edge at 40, and the body covers them.
void Bag(Svg& s) {
  s.Path("M44 44 V36 Q44 16 64 16 Q84 16 84 36 V44", Paint::Line(ink::kInk, 16));
  s.Path("M44 44 V36 Q44 16 64 16 Q84 16 84 36 V44", Paint::Line(Colour::Hex("#b8862a"), 6));
  s.Path("M22 40 H106 L112 104 Q112 114 102 114 H26 Q16 114 16 104 Z", Ink(ink::kGreen));
  s.Path("M84 44 H104 L110 104 Q110 112 100 112 H70 Q98 100 84 44 Z", Paint::Flat(ink::kGreen.Shade()));
  s.Path("M22 40 H106 L112 104 Q112 114 102 114 H26 Q16 114 16 104 Z", InkLine());
  s.Path(StarPath(62, 76, 18, 8), Paint::Inked(ink::kGold, 4));
}

// The blade comes first, then the guard across it, then the grip, each covering the end of what
// lies below.
void Sword(Svg& s) {
  s.Path("M24 104 L90 38 L110 18 L104 44 L40 108 Z", Ink(ink::kSteel));
  s.Path("M30 106 L104 32 L104 44 L40 108 Z", Paint::Flat(Colour::Hex("#9aa6c9")));
  s.Path("M24 104 L90 38 L110 18 L104 44 L40 108 Z", InkLine());
  s.Path("M22 80 L48 106", Paint::Line(ink::kInk, 18));
  s.Path("M22 80 L48 106", Paint::Line(ink::kGold, 8));
  s.Path("M26 102 L12 116", Paint::Line(ink::kInk, 16));
  s.Path("M26 102 L12 116", Paint::Line(Colour::Hex("#8a5a3a"), 6));
}

void Shield(Svg& s) {
  s.Path("M64 12 L108 26 Q110 88 64 116 Q18 88 20 26 Z", Ink(ink::kBlue));
  // The right half, closed along x = 64, is the shaded side. It follows the same right-hand curve
  // as the full shield, so both need the same corner points.
  s.Path("M64 12 L108 26 Q110 88 64 116 Z", Paint::Flat(ink::kBlue.Shade()));
  s.Path("M64 12 L108 26 Q110 88 64 116 Q18 88 20 26 Z", InkLine());
  s.Path("M64 30 L88 38 Q88 78 64 96 Q40 78 40 38 Z", Paint::Inked(ink::kGold, 5));
}

void Heart(Svg& s) {
  // Held in one string so that the fill and the closing outline cannot drift apart.
  std::string d = "M64 112 Q14 76 14 44 Q14 18 40 18 Q56 18 64 34 Q72 18 88 18 Q114 18 114 44 Q114 76 64 112 Z";
  s.Path(d, Ink(ink::kRed));
  s.Path("M64 108 Q102 80 110 50 Q112 78 64 112 Z", Paint::Flat(ink::kRed.Shade()));
  s.Path(d, InkLine());
  s.Path("M28 42 Q30 30 42 28", Paint::Line(ink::kWhite, 7, 0.8));
}

void Clock(Svg& s) {
  s.Circle(64, 66, 48, Ink(ink::kPaper));
  s.Circle(64, 66, 36, Paint::Line(Colour::Hex("#d8ccb2"), 4));
  s.Path("M64 66 V40 M64 66 L82 76", Paint::Line(ink::kInk, 8));
  s.Rect(54, 6, 20, 14, 4, Ink(ink::kRed));
}

// Shared by SoundOn and SoundOff, so that the cabinet does not jump when the two icons are
// exchanged. It ends at x = 62 and leaves the right side to the waves or the cross.
void Speaker(Svg& s) { s.Path("M14 48 H34 L62 24 V104 L34 80 H14 Z", Ink(ink::kPaper)); }

void SoundOn(Svg& s) {
  Speaker(s);
  s.Path("M78 46 Q88 64 78 82 M92 34 Q110 64 92 94", Paint::Line(ink::kInk, 14));
  s.Path("M78 46 Q88 64 78 82 M92 34 Q110 64 92 94", Paint::Line(ink::kPaper, 5));
}

void SoundOff(Svg& s) {
  Speaker(s);
  s.Path("M78 46 L110 82 M110 46 L78 82", Paint::Line(ink::kInk, 20));
  s.Path("M78 46 L110 82 M110 46 L78 82", Paint::Line(ink::kRed, 9));
}

// One path runs up the left stem, along the top and down the right stem. Both stems end inside the
// note heads, which are drawn last to cover the ends.
void Music(Svg& s) {
  s.Path("M44 92 V28 L104 16 V80", Paint::Line(ink::kInk, 16));
  s.Path("M44 92 V28 L104 16 V80", Paint::Line(ink::kPaper, 6));
  s.Path("M44 28 L104 16 V36 L44 48 Z", Ink(ink::kPaper));
  s.Ellipse(32, 94, 18, 14, Ink(ink::kPaper));
  s.Ellipse(92, 82, 18, 14, Ink(ink::kPaper));
}

// The slash goes over the finished note; drawn before Music it would be partly hidden.
void MusicOff(Svg& s) {
  Music(s);
  s.Path("M20 20 L108 108", Paint::Line(ink::kInk, 20));
  s.Path("M20 20 L108 108", Paint::Line(ink::kRed, 9));
}

void Plus(Svg& s) {
  s.Circle(64, 64, 50, Ink(ink::kGreen));
  s.Path("M64 38 V90 M38 64 H90", Paint::Line(ink::kPaper, 14));
}

void Check(Svg& s) {
  s.Circle(64, 64, 50, Ink(ink::kGreen));
  s.Path("M40 66 L58 84 L90 46", Paint::Line(ink::kPaper, 14));
}

void Info(Svg& s) {
  s.Circle(64, 64, 50, Ink(ink::kBlue));
  s.Path("M64 58 V90", Paint::Line(ink::kPaper, 14));
  s.Circle(64, 38, 8, Paint::Flat(ink::kPaper));
}

// The roof's ink goes down before the walls and its red line after them, so the gable covers the
// lower part of the ink while the red stays whole.
void Home(Svg& s) {
  s.Path("M14 64 L64 18 L114 64", Paint::Line(ink::kInk, 18));
  s.Path("M28 56 V110 H100 V56 L64 24 Z", Ink(ink::kPaper));
  s.Rect(54, 76, 20, 34, 6, Ink(ink::kRed));
  s.Path("M14 64 L64 18 L114 64", Paint::Line(ink::kRed, 8));
}

// The two side figures come first so that the larger middle one overlaps both and stands in front.
void Team(Svg& s) {
  s.Circle(40, 50, 18, Ink(ink::kGreen));
  s.Path("M14 100 Q14 74 40 74 Q66 74 66 100 Z", Ink(ink::kGreen));
  s.Circle(88, 50, 18, Ink(ink::kPurple));
  s.Path("M62 100 Q62 74 88 74 Q114 74 114 100 Z", Ink(ink::kPurple));
  s.Circle(64, 44, 22, Ink(ink::kBlue));
  s.Path("M30 112 Q30 76 64 76 Q98 76 98 112 Z", Ink(ink::kBlue));
}

void Rune(Svg& s) {
  s.Path("M64 10 L112 64 L64 118 L16 64 Z", Ink(ink::kPurple));
  s.Path("M64 10 L112 64 L64 118 Z", Paint::Flat(ink::kPurple.Shade()));
  s.Path("M64 10 L112 64 L64 118 L16 64 Z", InkLine());
  s.Path("M64 36 V92 M46 50 L82 78 M82 50 L46 78", Paint::Line(ink::kGem.Light(0.3), 7));
}

void Relic(Svg& s) {
  s.Path("M40 20 H88 L100 44 L64 112 L28 44 Z", Ink(ink::kGold));
  s.Path("M28 44 H100", InkLine());
  s.Path("M64 112 L100 44 H80 Z", Paint::Flat(Colour::Hex("#e0a52a")));
  s.Path("M40 20 H88 L100 44 L64 112 L28 44 Z", InkLine());
  s.Circle(64, 58, 10, Paint::Inked(ink::kRed, 4));
}

// The three bars differ in top and height but end on the same base line: 66 + 50, 40 + 76 and 78 +
// 38 are all 116.
void Ranking(Svg& s) {
  s.Rect(10, 66, 34, 50, 6, Ink(Colour::Hex("#b8b2c8")));
  s.Rect(47, 40, 34, 76, 6, Ink(ink::kGold));
  s.Rect(84, 78, 34, 38, 6, Ink(Colour::Hex("#c8642e")));
  s.Path(StarPath(64, 22, 16, 7), Paint::Inked(ink::kGold, 4));
}

void Swap(Svg& s) {
  // Both arrows share one path, so all their ink lies below all their paper, as in Close.
  s.Path("M20 48 H92 M76 30 L94 48 L76 66 M108 84 H36 M52 66 L34 84 L52 102", Paint::Line(ink::kInk, 18));
  s.Path("M20 48 H92 M76 30 L94 48 L76 66 M108 84 H36 M52 66 L34 84 L52 102", Paint::Line(ink::kPaper, 7));
}

// A rewarded video: a little screen on a stand with a play mark.
void Video(Svg& s) {
  // The stand's top at y = 92 is hidden by the screen, which reaches down to 96.
  s.Path("M44 112 L56 92 H72 L84 112 Z", Ink(Colour::Hex("#b8b2c8")));
  s.Rect(10, 20, 108, 76, 14, Ink(ink::kBlue));
  s.Rect(22, 30, 84, 56, 8, Paint::Flat(ink::kPanel));
  s.Path("M54 42 L80 58 L54 74 Z", Paint::Inked(ink::kGold, 4));
}

// Boss and FinalBoss draw on top of this one. They put their pupils of radius 6 at the same
// centres as these sockets, (46, 62) and (82, 62), so moving the sockets means moving the pupils
// there too.
void Skull(Svg& s) {
  s.Path("M24 60 Q24 16 64 16 Q104 16 104 60 Q104 80 88 86 V108 H40 V86 Q24 80 24 60 Z", Ink(ink::kPaper));
  s.Circle(46, 62, 12, Paint::Flat(ink::kInk));
  s.Circle(82, 62, 12, Paint::Flat(ink::kInk));
  s.Path("M56 108 V96 M72 108 V96", InkLine(5));
}

// The stage clock's marks: a rush of enemies, the middle boss and the final boss.
void Rush(Svg& s) {
  s.Path("M22 106 L92 36 M106 106 L36 36", Paint::Line(ink::kInk, 20));
  s.Path("M22 106 L92 36 M106 106 L36 36", Paint::Line(ink::kSteel, 9));
  s.Path("M84 22 L106 22 L106 44 Z M44 22 L22 22 L22 44 Z", Ink(ink::kSteel));
  s.Path("M18 86 L42 110 M110 86 L86 110", Paint::Line(ink::kInk, 16));
  s.Path("M18 86 L42 110 M110 86 L86 110", Paint::Line(ink::kGold, 7));
}

// The horns are drawn before the skull, which hides their roots, and the pupils after it, or the
// sockets would cover them.
void Boss(Svg& s) {
  s.Path("M30 44 Q12 34 14 10 Q28 26 42 30 Z M98 44 Q116 34 114 10 Q100 26 86 30 Z", Ink(ink::kPaper));
  Skull(s);
  s.Circle(46, 62, 6, Paint::Flat(ink::kRed));
  s.Circle(82, 62, 6, Paint::Flat(ink::kRed));
}

// Unlike Boss's horns, the crown comes after the skull, because it has to sit over the forehead.
void FinalBoss(Svg& s) {
  Skull(s);
  s.Path("M30 40 L26 6 L46 22 L64 2 L82 22 L102 6 L98 40 Z", Ink(ink::kGold));
  s.Circle(64, 26, 6, Paint::Flat(ink::kRed));
  s.Circle(46, 62, 6, Paint::Flat(ink::kGold));
  s.Circle(82, 62, 6, Paint::Flat(ink::kGold));
}

// Shop goods: a heap of one icon, bigger for the bigger packs, each copy placed by hand.
Svg Heap(void (*draw)(Svg&), std::initializer_list<std::tuple<double, double, double>> places) {
  Svg s(192, 192);
  s.Shadow(96, 170, 70, 12, 0.25);
  // Copies are painted in list order, so a later place covers an earlier one.
  for (auto [x, y, scale] : places) {
    // SVG applies the scale first and the move second, so the icon's centre at 64 lands on 64 *
    // scale + x - 64 * scale, which is x. For {70, 116, 0.8} the move is about 18.8 and 64.8. The
    // outline shrinks as well, from 6 to 4.8 units.
    s.Open(fmt::format("translate({} {}) scale({})", x - 64 * scale, y - 64 * scale, scale));
    draw(s);
    // Ends the group for each copy; otherwise the next copy's transform would build on this one.
    s.Close();
  }
  return s;
}

}  // namespace

void AddIcons(AssetSet& set) {
  // The string, not the function's name, makes the asset's name: Gear becomes icon_settings and
  // Bag becomes icon_shop. The mock-up asks for icon_coin and icon_pause by these names.
  const std::pair<const char*, std::function<void(Svg&)>> icons[] = {
      {"coin", Coin},      {"diamond", Diamond},    {"food", Food},        {"ticket", Ticket},
      {"pause", Pause},    {"settings", Gear},      {"close", Close},      {"back", Back},
      {"lock", Lock},      {"star", Star},          {"mail", Mail},        {"chat", Chat},
      {"trophy", Trophy},  {"shop", Bag},           {"sword", Sword},      {"shield", Shield},
      {"heart", Heart},    {"clock", Clock},        {"sound_on", SoundOn}, {"sound_off", SoundOff},
      {"music_on", Music}, {"music_off", MusicOff}, {"plus", Plus},        {"check", Check},
      {"info", Info},      {"home", Home},          {"team", Team},        {"rune", Rune},
      {"relic", Relic},    {"ranking", Ranking},    {"swap", Swap},        {"video", Video},
      {"skull", Skull},    {"rush", Rush},          {"boss", Boss},        {"final_boss", FinalBoss},
  };
  for (const auto& [name, draw] : icons) {
    Svg svg(128, 128);
    draw(svg);
    set.Add("icons", fmt::format("icon_{}", name), svg);
  }
  using Draw = void (*)(Svg&);
  // Uses plain function pointers because Heap takes one and a std::function does not convert to
  // it. The shop calls the coin "gold", so its assets are shop_gold_1 to shop_gold_3.
  const std::pair<const char*, Draw> goods[] = {
      {"gold", Coin}, {"diamond", Diamond}, {"food", Food}, {"ticket", Ticket}};
  for (const auto& [name, draw] : goods) {
    set.Add("shop", fmt::format("shop_{}_1", name), Heap(draw, {{96, 104, 1.0}}));
    set.Add("shop", fmt::format("shop_{}_2", name), Heap(draw, {{70, 116, 0.8}, {122, 116, 0.8}, {96, 76, 0.8}}));
    // Six copies in rows of three, two and one, listed from the bottom row up so that each higher
    // row overlaps the one beneath.
    set.Add(
        "shop", fmt::format("shop_{}_3", name),
        Heap(draw, {{48, 128, 0.7}, {96, 134, 0.7}, {144, 128, 0.7}, {70, 92, 0.7}, {122, 92, 0.7}, {96, 54, 0.7}}));
  }
}

}  // namespace artgen
