// The first-hour guide's marks: a fat bobbing arrow that points at the control to press, in two facings, and
// the glowing ring laid round the hole in the dimmed screen. Warm gold on the game's ink, so that the guide
// reads as the ember's own light wherever it stands.
#include "AssetSet.h"

namespace artgen {

namespace {

const Colour kGlow = Colour::Hex("#fff07a"), kFlame = Colour::Hex("#ffb020"), kDeep = Colour::Hex("#c9701a");

// Points down: a broad shaft over a wide head, with a light stripe along the shaft.
Svg Arrow(bool down) {
  Svg s(128, 128);
  s.Open(down ? "translate(0 0)" : "rotate(180 64 64)");
  s.Circle(64, 92, 30, Paint::Flat(kGlow, 0.35));
  s.Path("M44 8 H84 V62 H112 L64 120 L16 62 H44 Z", Paint::Inked(kFlame, 6));
  s.Path("M52 16 H62 V68 H52 Z", Paint::Flat(ink::kWhite, 0.55));
  s.Path("M30 70 L64 110 L98 70", Paint::Line(kDeep, 5, 0.6));
  s.Close();
  return s;
}

// A ring to be sliced round any control: a dark ink edge, the gold band and a soft outer glow.
Svg Ring() {
  Svg s(128, 128);
  s.Rect(2, 2, 124, 124, 34, Paint::Line(kGlow, 4, 0.5));
  s.Rect(8, 8, 112, 112, 28, Paint::Line(ink::kInk, 12));
  s.Rect(8, 8, 112, 112, 28, Paint::Line(kFlame, 7));
  s.Rect(14, 14, 100, 100, 22, Paint::Line(kGlow, 2, 0.8));
  return s;
}

}  // namespace

void AddTutorial(AssetSet& set) {
  set.Add("ui", "guide_arrow_down", Arrow(true));
  set.Add("ui", "guide_arrow_up", Arrow(false));
  set.Add("ui", "guide_ring", Ring(), Slice{40, 40, 40, 40});
}

}  // namespace artgen
