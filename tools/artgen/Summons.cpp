// What the summoning and burst skills put on the field: the swarm's bat, the boomer's bomb, the guardian
// shield round a boss, the empress's moths and the intro boss's shots. Shots point along -x like every
// projectile the bosses throw.
#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

Paint Ink(Colour c) { return Paint::Inked(c); }

// A small bat, wings up and then down, red-eyed so that a swarm reads as harm against any ground.
Svg Bat(bool step) {
  const Colour fur = Colour::Hex("#3a2d5c"), wing = Colour::Hex("#6a4a9a");
  Svg s(128, 128);
  s.Shadow(64, 118, 22, 5, 0.2);
  const std::string left = step ? "M50 64 Q30 90 6 84 Q18 76 14 66 Q8 60 10 54 Q30 60 50 56 Z"
                                : "M50 60 Q34 22 6 30 Q16 40 12 50 Q6 56 10 64 Q30 56 50 70 Z";
  const std::string right = step ? "M78 64 Q98 90 122 84 Q110 76 114 66 Q120 60 118 54 Q98 60 78 56 Z"
                                 : "M78 60 Q94 22 122 30 Q112 40 116 50 Q122 56 118 64 Q98 56 78 70 Z";
  s.Path(left, Ink(wing));
  s.Path(right, Ink(wing));
  s.Path("M48 46 L44 28 L58 40 Z M80 46 L84 28 L70 40 Z", Ink(fur));
  s.Ellipse(64, 64, 20, 22, Ink(fur));
  s.Path("M48 70 Q64 88 80 70 Q76 84 64 84 Q52 84 48 70 Z", Paint::Flat(fur.Shade()));
  s.Circle(56, 58, 4.5, Paint::Flat(Colour::Hex("#ff4f4f")));
  s.Circle(72, 58, 4.5, Paint::Flat(Colour::Hex("#ff4f4f")));
  s.Path("M58 72 l3 5 3 -5 Z M66 72 l3 5 3 -5 Z", Paint::Flat(ink::kWhite));
  return s;
}

// The bomb a boomer carries on its back: round, with a lit fuse.
Svg BoomCarrier() {
  Svg s(96, 96);
  s.Circle(44, 56, 30, Ink(Colour::Hex("#3a3448")));
  s.Path("M26 48 Q30 36 42 32", Paint::Line(ink::kWhite, 5, 0.6));
  s.Rect(38, 20, 16, 12, 3, Ink(Colour::Hex("#8a86a8")));
  s.Path("M46 20 Q52 8 66 10", Paint::Line(ink::kInk, 4));
  s.Circle(70, 10, 9, Paint{s.Radial(70, 10, 9, Colour::Hex("#fff07a"), ink::kRed, 1, 0.2)});
  s.Circle(70, 10, 4, Paint::Flat(ink::kWhite));
  return s;
}

// The guardian shield: a glassy bubble with a bright rim and six crystal studs, open enough to see the boss.
Svg BossShield() {
  Svg s(256, 256);
  s.Circle(128, 128, 122, Paint{s.Radial(128, 128, 122, ink::kGem, ink::kGem, 0.05, 0.35)});
  s.Circle(128, 128, 120, Paint::Line(ink::kGem, 8, 0.9));
  s.Circle(128, 128, 110, Paint::Line(ink::kWhite, 3, 0.7));
  s.Path("M56 70 Q80 40 120 34", Paint::Line(ink::kWhite, 8, 0.6));
  for (int i = 0; i < 6; ++i) {
    s.Open(fmt::format("rotate({} 128 128)", i * 60));
    s.Path("M128 2 L140 18 L128 34 L116 18 Z", Paint::Inked(ink::kGem.Light(0.3), 3));
    s.Close();
  }
  return s;
}

// A pale moth flying along -x, its head first, with the eye spots of its wings glowing warm.
Svg Moth() {
  const Colour wing = Colour::Hex("#e8e0f8"), body = Colour::Hex("#9b7fe0");
  Svg s(96, 96);
  s.Path("M48 46 Q70 6 90 18 Q92 40 52 50 Z M48 50 Q70 90 90 78 Q92 56 52 46 Z", Ink(wing));
  s.Circle(74, 26, 7, Paint::Flat(Colour::Hex("#ff8a3a")));
  s.Circle(74, 70, 7, Paint::Flat(Colour::Hex("#ff8a3a")));
  s.Ellipse(44, 48, 22, 8, Ink(body));
  s.Circle(22, 48, 8, Ink(body));
  s.Path("M18 42 Q8 30 2 32 M18 54 Q8 66 2 64", Paint::Line(ink::kInk, 3));
  return s;
}

// The intro boss's shot: a dark ember with a bright head along -x and a short tail.
Svg IntroBullet() {
  Svg s(64, 64);
  s.Path("M10 32 Q24 14 54 26 Q62 32 54 38 Q24 50 10 32 Z",
         Paint{s.Radial(20, 32, 40, Colour::Hex("#ffb347"), Colour::Hex("#d9453d"), 1, 0.4)});
  s.Circle(18, 32, 10, Paint::Inked(Colour::Hex("#fff07a"), 3));
  s.Circle(15, 29, 3, Paint::Flat(ink::kWhite));
  return s;
}

}  // namespace

void AddSummons(AssetSet& set) {
  set.Add("enemies", "enemy_bat", Bat(false));
  set.Add("enemies", "enemy_bat_step", Bat(true));
  set.Add("effects", "fx_boom_carrier", BoomCarrier());
  set.Add("effects", "fx_boss_shield", BossShield());
  set.Add("effects", "fx_moth", Moth());
  set.Add("effects", "fx_intro_bullet", IntroBullet());
}

}  // namespace artgen
