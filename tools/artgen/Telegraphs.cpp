// Telegraphs: where a boss skill will land, drawn before it lands. All are warm, with a see-through
// fill and a bright rim, and fill their canvas so that scaled to the skill's size they show its exact
// reach. The safe zone is the one cool shape here: inside it the team is safe.
#include <cmath>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

const Colour kWarm = Colour::Hex("#ff6a3a"), kRim = Colour::Hex("#ffd23a"), kHot = Colour::Hex("#ff3a2a");

Paint Fill(Svg& s, double cx, double cy, double r) { return Paint{s.Radial(cx, cy, r, kWarm, kHot, 0.18, 0.5)}; }

Svg WarnCircle() {
  Svg s(256, 256);
  s.Circle(128, 128, 124, Fill(s, 128, 128, 124));
  s.Circle(128, 128, 122, Paint::Line(kHot, 6, 0.9));
  s.Circle(128, 128, 116, Paint::Line(kRim, 3));
  return s;
}

// A rectangle the length of a strike; sliced, so it stretches along +x to any length.
Svg WarnLine() {
  Svg s(512, 64);
  s.Rect(2, 2, 508, 60, 12, Paint{s.Vertical(0, 64, kWarm, kWarm, 0.5, 0.5)});
  s.Rect(4, 4, 504, 56, 10, Paint::Line(kHot, 5, 0.9));
  s.Rect(8, 8, 496, 48, 7, Paint::Line(kRim, 2));
  for (int i = 0; i < 5; ++i) {
    double x = 120 + i * 64;
    s.Path(fmt::format("M{} 20 L{} 32 L{} 44", x, x + 14, x), Paint::Line(kRim, 5, 0.6));
  }
  return s;
}

// A 60° wedge with its point at (4, 128), opening along +x to a reach of 248 px.
Svg WarnCone() {
  Svg s(256, 256);
  const double r = 248, ax = 4, ay = 128, h = r * 0.5, w = r * std::sqrt(3) / 2;
  std::string d =
      fmt::format("M{} {} L{:.1f} {:.1f} A{} {} 0 0 1 {:.1f} {:.1f} Z", ax, ay, ax + w, ay - h, r, r, ax + w, ay + h);
  s.Path(d, Paint{s.Radial(ax, ay, r, kWarm, kHot, 0.1, 0.45)});
  s.Path(d, Paint::Line(kHot, 6, 0.9));
  s.Path(fmt::format("M{} {} A{} {} 0 0 1 {:.1f} {:.1f}", ax + w * 0.97, ay - h * 0.97, r * 0.97, r * 0.97,
                     ax + w * 0.97, ay + h * 0.97),
         Paint::Line(kRim, 3));
  return s;
}

// Where something falls: a ring with a crosshair and an inner ring that the game may grow to the rim
// as the strike draws near.
Svg WarnFall() {
  Svg s(256, 256);
  s.Circle(128, 128, 124, Fill(s, 128, 128, 124));
  s.Circle(128, 128, 121, Paint::Line(kHot, 6, 0.9));
  s.Circle(128, 128, 62, Paint::Line(kRim, 5, 0.9));
  s.Path("M128 20 V84 M128 172 V236 M20 128 H84 M172 128 H236", Paint::Line(kRim, 5, 0.9));
  s.Circle(128, 128, 10, Paint::Flat(kRim, 0.9));
  return s;
}

// A boss beam along +x, sliced so it stretches to its length; the warm core reads as harm.
Svg Beam() {
  Svg s(512, 96);
  s.Rect(0, 8, 512, 80, 40, Paint{s.Vertical(8, 88, kHot, kHot, 0.35, 0.35)});
  s.Rect(0, 24, 512, 48, 24, Paint::Flat(kWarm, 0.9));
  s.Rect(0, 36, 512, 24, 12, Paint::Flat(Colour::Hex("#fff07a")));
  s.Rect(0, 44, 512, 8, 4, Paint::Flat(ink::kWhite));
  return s;
}

// Where the boss calls its helpers from: a turning rune ring.
Svg SummonCircle() {
  Svg s(256, 256);
  const Colour rune = Colour::Hex("#ff4f7a");
  s.Circle(128, 128, 124, Paint{s.Radial(128, 128, 124, rune, ink::kPurple, 0.1, 0.45)});
  s.Circle(128, 128, 120, Paint::Line(rune, 6));
  s.Circle(128, 128, 96, Paint::Line(kRim, 3));
  std::string star;
  for (int i = 0; i < 5; ++i) {
    double a = -M_PI / 2 + i * 4 * M_PI / 5;
    star += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", 128 + 92 * std::cos(a), 128 + 92 * std::sin(a));
  }
  s.Path(star + "Z", Paint::Line(rune.Light(0.3), 4));
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4, x = 128 + 108 * std::cos(a), y = 128 + 108 * std::sin(a);
    s.Open(fmt::format("rotate({:.1f} {:.1f} {:.1f})", i * 45.0, x, y));
    s.Path(fmt::format("M{:.1f} {:.1f} l0 -7 l5 7 l-5 7 Z", x, y), Paint::Flat(kRim));
    s.Close();
  }
  return s;
}

// The safe zone: a ring for round zones, a sliced frame for the rectangle, and the towers on its corners.
Svg SafeRing() {
  Svg s(256, 256);
  s.Circle(128, 128, 122, Paint::Line(ink::kGem, 6, 0.9));
  s.Circle(128, 128, 114, Paint::Line(ink::kWhite, 2, 0.6));
  for (int i = 0; i < 24; ++i) {
    double a = i * M_PI / 12;
    s.Circle(128 + 122 * std::cos(a), 128 + 122 * std::sin(a), 4, Paint::Flat(ink::kWhite));
  }
  return s;
}

Svg SafeFrame() {
  Svg s(256, 256);
  s.Rect(8, 8, 240, 240, 16, Paint::Line(ink::kGem, 8, 0.9));
  s.Rect(18, 18, 220, 220, 10, Paint::Line(ink::kWhite, 2, 0.6));
  return s;
}

Svg SafeTower() {
  Svg s(128, 192);
  const Colour stone = Colour::Hex("#8a86a8");
  s.Shadow(64, 180, 36, 8);
  s.Path("M34 180 L42 70 H86 L94 180 Z", Paint::Inked(stone));
  s.Path("M72 70 H86 L94 180 H76 Z", Paint::Flat(stone.Shade()));
  s.Path("M40 110 H88 M38 146 H90", Paint::Line(stone.Shade(0.35), 4));
  s.Rect(30, 56, 68, 18, 4, Paint::Inked(stone.Light(0.15)));
  s.Circle(64, 34, 26, Paint{s.Radial(64, 34, 26, ink::kGem, ink::kGem, 0.6, 0)});
  s.Path("M64 8 L80 34 L64 58 L48 34 Z", Paint::Inked(ink::kGem));
  s.Path("M64 8 L48 34 H64 Z", Paint::Flat(ink::kGem.Light(0.5)));
  return s;
}

}  // namespace

void AddTelegraphs(AssetSet& set) {
  set.Add("telegraphs", "warn_circle", WarnCircle());
  set.Add("telegraphs", "warn_line", WarnLine(), Slice{24, 24, 24, 24});
  set.Add("telegraphs", "warn_cone", WarnCone());
  set.Add("telegraphs", "warn_fall", WarnFall());
  set.Add("telegraphs", "fx_boss_beam", Beam(), Slice{40, 40, 40, 40});
  set.Add("telegraphs", "summon_circle", SummonCircle());
  set.Add("telegraphs", "safe_ring", SafeRing());
  set.Add("telegraphs", "safe_zone_frame", SafeFrame(), Slice{32, 32, 32, 32});
  set.Add("telegraphs", "safe_zone_tower", SafeTower());
}

}  // namespace artgen
