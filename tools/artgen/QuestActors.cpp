// The quest actors the team protects or breaks that the other quest pieces do not draw: the escorted fairy,
// the stone of the L walls and the fort lane, the enemy's fort and the mark of a point where minions come.
// The fairy and the walls are cool, since they are on the team's side; the enemy fort and the gate are warm.
#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

Colour Hex(const char* h) { return Colour::Hex(h); }

// A small winged sprite with a lantern glow; faces left like every actor.
Svg Fairy() {
  const Colour skin = Hex("#ffd9c2"), dress = Hex("#7fd6c8"), wing = Hex("#d8f3ff");
  Svg s(128, 128);
  s.Shadow(64, 120, 24, 5);
  s.Circle(64, 62, 56, Paint{s.Radial(64, 62, 56, Hex("#fff6b0"), Hex("#fff6b0"), 0.45, 0)});
  // Wings behind, two pairs.
  s.Path("M66 58 Q96 16 116 34 Q112 58 72 66 Z", Paint::Inked(wing, 4));
  s.Path("M66 66 Q104 70 108 92 Q86 100 68 72 Z", Paint::Inked(wing.Shade(0.08), 4));
  s.Path("M74 56 Q96 30 108 38", Paint::Line(ink::kWhite, 3, 0.8));
  // Dress and body.
  s.Path("M48 104 L58 66 H74 L82 104 Q64 110 48 104 Z", Paint::Inked(dress, 4));
  s.Path("M70 66 H74 L82 104 Q76 106 72 106 Z", Paint::Flat(dress.Shade()));
  s.Path("M56 78 Q44 84 40 74", Paint::Line(ink::kInk, 8));
  s.Path("M56 78 Q44 84 40 74", Paint::Line(skin, 4));
  // Head with a leaf cap.
  s.Circle(64, 46, 20, Paint::Inked(skin, 4));
  s.Path("M44 44 Q46 22 66 24 Q84 26 84 42 Q72 34 60 36 Q50 38 44 44 Z", Paint::Inked(ink::kGreen, 4));
  s.Path("M66 24 Q70 12 80 10", Paint::Line(ink::kInk, 4));
  s.Circle(56, 48, 3, Paint::Flat(ink::kInk));
  s.Circle(68, 48, 3, Paint::Flat(ink::kInk));
  s.Path("M58 56 Q62 59 66 56", Paint::Line(ink::kInk, 3));
  s.Ellipse(52, 54, 4, 2.5, Paint::Flat(Hex("#ff9aa8"), 0.7));
  // The lantern she carries.
  s.Path("M40 74 V86", Paint::Line(ink::kInk, 3));
  s.Circle(40, 92, 7, Paint::Inked(ink::kGold, 3));
  s.Circle(40, 92, 3, Paint::Flat(ink::kWhite));
  return s;
}

// Dressed stone blocks on a footing, a strip that stretches along its length (sliced at its ends).
Svg Wall() {
  const Colour stone = Hex("#9d9ab6");
  Svg s(128, 64);
  s.Rect(2, 4, 124, 56, 6, Paint::Inked(stone, 4));
  s.Rect(6, 44, 116, 12, 3, Paint::Flat(stone.Shade(0.22)));
  s.Path("M4 24 H124 M4 42 H124", Paint::Line(ink::kInk, 3, 0.8));
  for (int i = 0; i < 4; ++i) {
    const int x = 18 + i * 30;
    s.Path(fmt::format("M{} 6 V24 M{} 24 V42", x, x + 15), Paint::Line(ink::kInk, 3, 0.8));
  }
  s.Path("M8 10 H120", Paint::Line(ink::kWhite, 3, 0.45));
  return s;
}

// The enemy's fort: a dark spiked palisade round a horned gate, with a red banner.
Svg EnemyFort() {
  const Colour timber = Hex("#5a4660"), iron = Hex("#3a3456");
  Svg s(256, 256);
  s.Shadow(128, 236, 116, 14);
  for (int i = 0; i < 11; ++i) {
    const double x = 14 + i * 21, top = 78 + (i % 2) * 12;
    s.Path(fmt::format("M{} 234 V{} L{} {} L{} {} V234 Z", x, top, x + 10, top - 22, x + 20, top),
           Paint::Inked(timber.Mix(ink::kInk, i % 2 * 0.15), 5));
  }
  s.Path("M10 136 H246 M10 196 H246", Paint::Line(ink::kInk, 10));
  s.Path("M10 136 H246 M10 196 H246", Paint::Line(iron.Light(0.2), 4));
  s.Path("M86 236 V160 Q128 124 170 160 V236 Z", Paint::Inked(iron, 6));
  s.Path("M96 160 Q84 126 66 124 Q84 144 90 166 Z M160 160 Q172 126 190 124 Q172 144 166 166 Z",
         Paint::Inked(ink::kPaper.Shade(0.1), 4));
  s.Path("M106 236 V178 M128 236 V166 M150 236 V178", Paint::Line(ink::kInk, 4));
  s.Circle(128, 150, 10, Paint{s.Radial(128, 150, 10, Hex("#ffb36b"), ink::kRed, 1, 1)});
  s.Path("M128 60 V6", Paint::Line(ink::kInk, 6));
  s.Path("M128 6 L166 16 L150 28 L166 40 L128 46 Z", Paint::Inked(ink::kRed, 4));
  return s;
}

// Where minions step out: a warm rune circle on the ground, seen from above at a slant.
Svg Portal() {
  Svg s(128, 80);
  s.Ellipse(64, 40, 60, 36, Paint{s.Radial(64, 40, 60, Hex("#ffb36b"), ink::kRed, 0.85, 0.15)});
  s.Ellipse(64, 40, 56, 32, Paint::Line(ink::kInk, 4, 0.9));
  s.Ellipse(64, 40, 40, 22, Paint::Line(Hex("#ffd38a"), 3, 0.9));
  for (int i = 0; i < 6; ++i) {
    s.Open(fmt::format("rotate({} 64 40)", i * 60));
    s.Path("M64 12 l-4 8 h8 Z", Paint::Flat(Hex("#fff0b0"), 0.9));
    s.Close();
  }
  return s;
}

}  // namespace

void AddQuestActors(AssetSet& set) {
  set.Add("quests", "quest_fairy", Fairy());
  set.Add("quests", "quest_wall", Wall(), Slice{16, 16, 16, 16});
  set.Add("quests", "quest_enemy_fort", EnemyFort());
  set.Add("quests", "quest_portal", Portal());
}

}  // namespace artgen
