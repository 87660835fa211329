// The first weapons: an icon for each (128 px, for cards and the pause screen) and its effect in the
// world. Area effects fill their canvas edge to edge, so drawn at the size of what they hurt they show
// exactly where they land. Projectiles point right (+x); the engine turns them to their heading.
#include <cmath>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

// Draws every weapon icon and battle effect as layered vector shapes and hands them to the
// caller's AssetSet. Each drawing function starts its own Svg, adds shapes from back to front, so
// that a later one covers an earlier one, and returns the finished picture. They share no state
// beyond these constants. The icons all stand on the disc from IconBack and take kLine as their
// main outline width, while the effects have no disc and set their own widths. AddWeapons is the
// only way in from outside, and nothing reaches the disk until the caller writes the set.
constexpr double kLine = 6;
// Shared between drawings, so a change here recolours several at once: kSpark tints the lightning,
// the explosion and the hit spark, and kFire both the explosion and the enemy bullet.
const Colour kBolt = Colour::Hex("#7fe8ff"), kSpark = Colour::Hex("#fff07a"), kFire = Colour::Hex("#ff8a2a");

// Must be the first call on a new icon, or the disc would cover the picture. With half of its 6 px
// outline outside the radius of 56, the disc reaches 59 px from the centre and leaves 5 px free on
// each side.
void IconBack(Svg& s, Colour c) {
  s.Circle(64, 64, 56, Paint{s.Radial(64, 56, 60, c.Light(0.3), c.Shade(0.2)), ink::kInk.Str(), kLine});
}

// Traces a closed bolt down its left side to the tip and back up its right side. Heights are
// shares of h, and sideways offsets are shares of swing, so the bolt spans x - swing to x + swing.
// For (32, 2, 246, 22), h is 244: the path starts at 38.6 2.0, juts left to 10.0 128.9, and has
// its tip at 21.0 246.0.
std::string Zigzag(double x, double top, double bottom, double swing) {
  double h = bottom - top;
  return fmt::format(
      "M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} "
      "L{:.1f} {:.1f} L{:.1f} {:.1f} Z",
      x + swing * 0.3, top, x - swing, top + h * 0.52, x, top + h * 0.5, x - swing * 0.5, bottom, x + swing,
      top + h * 0.42, x + swing * 0.1, top + h * 0.44, x + swing * 0.8, top, x + swing * 0.3, top);
}

// Icons.
Svg BoltIcon() {
  Svg s(128, 128);
  IconBack(s, ink::kBlue);
  s.Path("M26 92 L74 56", Paint::Line(kBolt, 14, 0.5));
  s.Path("M58 70 L102 30 L86 78 Z", Paint::Inked(kBolt, kLine));
  s.Circle(86, 44, 18, Paint::Inked(ink::kWhite, kLine));
  return s;
}

Svg SlashIcon() {
  Svg s(128, 128);
  IconBack(s, ink::kRed);
  s.Path("M22 88 Q40 26 106 22 Q62 40 42 96 Z", Paint::Inked(ink::kPaper, kLine));
  // The same line drawn twice makes an outlined blade: 16 px of ink under 7 px of steel leaves 4.5
  // px of ink on each side. Both paths must stay identical.
  s.Path("M70 94 L100 64", Paint::Line(ink::kInk, 16));
  s.Path("M70 94 L100 64", Paint::Line(ink::kSteel, 7));
  s.Path("M64 80 L84 100", Paint::Line(ink::kInk, 12));
  s.Path("M64 80 L84 100", Paint::Line(ink::kGold, 5));
  return s;
}

Svg OrbIcon() {
  Svg s(128, 128);
  IconBack(s, ink::kPurple);
  s.Circle(64, 64, 34, Paint::Line(ink::kPaper, 4, 0.6));
  for (int i = 0; i < 3; ++i) {
    // A third of a turn apart, less a quarter turn so that the first orb is at the top, since y
    // grows downwards. The centres come out near (64, 30), (93.4, 81) and (34.6, 81), all on the
    // ring drawn above.
    double a = i * 2 * M_PI / 3 - M_PI / 2;
    s.Circle(64 + 34 * std::cos(a), 64 + 34 * std::sin(a), 13, Paint::Inked(ink::kGem, 5));
  }
  s.Circle(64, 64, 10, Paint::Inked(ink::kGold, 5));
  return s;
}

Svg LightningIcon() {
  Svg s(128, 128);
  IconBack(s, ink::kPanel.Light(0.2));
  s.Path("M70 12 L36 70 H60 L48 116 L94 52 H68 L82 12 Z", Paint::Inked(kSpark, kLine));
  s.Path("M70 18 L46 64 H56", Paint::Line(ink::kWhite, 4));
  return s;
}

// An aura seen from the side: a glowing ring on the ground with wisps rising from its edge.
Svg RingIcon() {
  Svg s(128, 128);
  IconBack(s, ink::kGreen);
  s.Ellipse(64, 84, 42, 16, Paint{ink::kPaper.Str(), ink::kInk.Str(), kLine, 0.3});
  s.Ellipse(64, 84, 42, 16, Paint::Line(ink::kPaper, 7));
  // The wide ink pass has to come before the narrow paper one, which would otherwise be hidden.
  s.Path("M26 78 Q20 56 30 40 M64 66 Q58 44 68 24 M102 78 Q108 56 98 40", Paint::Line(ink::kInk, 12));
  s.Path("M26 78 Q20 56 30 40 M64 66 Q58 44 68 24 M102 78 Q108 56 98 40", Paint::Line(ink::kPaper, 5));
  return s;
}

Svg ExplosionIcon() {
  Svg s(128, 128);
  IconBack(s, Colour::Hex("#e8843a"));
  std::string d;
  for (int i = 0; i < 16; ++i) {
    // Even points lie on the outer radius and odd ones on the inner, so 16 points give 8 spikes.
    // The count must be even, or two outer points would meet where the path closes. The path
    // begins M110.0 64.0 L89.9 74.7.
    double a = i * M_PI / 8, r = i % 2 == 0 ? 46 : 28;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", 64 + r * std::cos(a), 64 + r * std::sin(a));
  }
  s.Path(d + "Z", Paint::Inked(kSpark, kLine));
  s.Circle(64, 64, 16, Paint::Flat(ink::kWhite));
  return s;
}

// Effects.
Svg BoltEffect() {
  Svg s(96, 48);
  // The tail starts as a point at the left and widens into the head. It mirrors itself about y =
  // 24, the middle of the canvas, so it stays balanced at any heading.
  s.Path("M4 24 Q40 12 70 18 L70 30 Q40 36 4 24 Z", Paint::Flat(kBolt, 0.5));
  s.Ellipse(70, 24, 20, 14, Paint::Inked(kBolt, 4));
  s.Ellipse(74, 22, 9, 6, Paint::Flat(ink::kWhite));
  return s;
}

Svg SlashEffect() {
  Svg s(256, 128);
  s.Path("M8 112 Q40 8 248 12 Q88 36 40 124 Z",
         Paint{s.Vertical(8, 124, ink::kWhite, ink::kPaper.Mix(kBolt, 0.3), 0.95, 0.6)});
  // The two long edges are stroked apart from the fill, to give each its own colour and width; the
  // short closing edge at the left gets neither. Both repeat curves of the filled shape, the
  // second one backwards, so all three paths must change together.
  s.Path("M8 112 Q40 8 248 12", Paint::Line(ink::kWhite, 6));
  s.Path("M40 124 Q88 36 248 12", Paint::Line(kBolt, 3, 0.7));
  return s;
}

Svg OrbEffect() {
  Svg s(64, 64);
  // One colour at both stops with the opacity falling from 0.5 to 0, so the glow fades out instead
  // of ending in a rim.
  s.Circle(32, 32, 30, Paint{s.Radial(32, 32, 30, ink::kGem, ink::kGem, 0.5, 0)});
  s.Circle(32, 32, 16, Paint::Inked(ink::kGem.Light(0.2), 4));
  s.Circle(27, 27, 5, Paint::Flat(ink::kWhite));
  return s;
}

Svg LightningEffect() {
  Svg s(64, 256);
  s.Path(Zigzag(32, 2, 246, 22), Paint{kSpark.Str(), ink::kWhite.Str(), 4, 0.95});
  // Drawn last, over the tip of the bolt: the glow spans y 234 to 254, and the tip is at 246.
  s.Ellipse(32, 244, 28, 10, Paint{s.Radial(32, 244, 28, ink::kWhite, kSpark, 0.9, 0)});
  return s;
}

Svg RingEffect() {
  Svg s(256, 256);
  // Nearly clear in the middle and denser towards the rim, so that what stands inside the aura
  // still shows.
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, ink::kGreen.Light(0.5), ink::kGreen.Light(0.3), 0.05, 0.4)});
  s.Circle(128, 128, 122, Paint::Line(ink::kPaper, 6, 0.85));
  s.Circle(128, 128, 100, Paint::Line(ink::kPaper, 3, 0.35));
  return s;
}

Svg ExplosionEffect() {
  Svg s(256, 256);
  s.Circle(128, 128, 126, Paint{s.Radial(128, 128, 126, kSpark, kFire, 0.9, 0.0)});
  std::string d;
  for (int i = 0; i < 20; ++i) {
    // Steps of 18 degrees between radii 112 and 80 give ten spikes, which stay inside the glow of
    // radius 126.
    double a = i * M_PI / 10, r = i % 2 == 0 ? 112 : 80;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", 128 + r * std::cos(a), 128 + r * std::sin(a));
  }
  s.Path(d + "Z", Paint{kFire.Str(), ink::kRed.Str(), 6, 0.85});
  s.Circle(128, 128, 60, Paint::Flat(kSpark));
  s.Circle(118, 116, 28, Paint::Flat(ink::kWhite));
  return s;
}

Svg DeathPuff() {
  Svg s(128, 128);
  const Colour smoke = Colour::Hex("#f1ecf8");
  // Only the first entry names std::tuple; the loop deduces its element type from that one, and
  // the bare braces after it convert to it.
  for (auto [x, y, r] : {std::tuple{44.0, 72.0, 26.0}, {84.0, 70.0, 28.0}, {64.0, 46.0, 28.0}, {64.0, 88.0, 22.0}}) {
    s.Circle(x, y, r, Paint::Inked(smoke, 4));
  }
  // The same four centres with radii 4 px smaller and no outline. They paint over the ink where
  // circles overlap, so the four read as one cloud. A 4 px outline reaches only 2 px inwards, so
  // each circle's outer edge survives. Keep both lists in step.
  for (auto [x, y, r] : {std::tuple{44.0, 72.0, 22.0}, {84.0, 70.0, 24.0}, {64.0, 46.0, 24.0}, {64.0, 88.0, 18.0}}) {
    s.Circle(x, y, r, Paint::Flat(smoke));
  }
  s.Path("M50 40 Q56 30 66 30", Paint::Line(ink::kWhite, 5));
  return s;
}

Svg HitSpark() {
  Svg s(64, 64);
  std::string d;
  for (int i = 0; i < 8; ++i) {
    // Long points fall on the axes and short ones on the diagonals, which makes a four-pointed
    // star: M62.0 32.0 L39.1 39.1 and so on.
    double a = i * M_PI / 4, r = i % 2 == 0 ? 30 : 10;
    d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", 32 + r * std::cos(a), 32 + r * std::sin(a));
  }
  s.Path(d + "Z", Paint{ink::kWhite.Str(), kSpark.Str(), 3});
  return s;
}

// What enemies shoot is warm, so that it reads as harm at a glance.
Svg EnemyBullet() {
  Svg s(48, 48);
  s.Circle(24, 24, 22, Paint{s.Radial(24, 24, 22, kFire, ink::kRed, 0.7, 0)});
  s.Circle(24, 24, 11, Paint::Inked(Colour::Hex("#ff6a4d"), 4));
  s.Circle(21, 21, 4, Paint::Flat(ink::kPaper));
  return s;
}

Svg HealSparkle() {
  Svg s(64, 64);
  s.Circle(32, 32, 30, Paint{s.Radial(32, 32, 30, ink::kGreen.Light(0.5), ink::kGreen, 0.6, 0)});
  s.Path("M32 16 V48 M16 32 H48", Paint::Line(ink::kInk, 14));
  s.Path("M32 16 V48 M16 32 H48", Paint::Line(ink::kPaper, 7));
  return s;
}

}  // namespace

// The drawing functions are local to this source, so a new one appears in the output only once it
// is added here. The first argument groups the picture and the second names it.
void AddWeapons(AssetSet& set) {
  set.Add("weapons", "weapon_bolt", BoltIcon());
  set.Add("weapons", "weapon_slash", SlashIcon());
  set.Add("weapons", "weapon_orb", OrbIcon());
  set.Add("weapons", "weapon_lightning", LightningIcon());
  set.Add("weapons", "weapon_ring", RingIcon());
  set.Add("weapons", "weapon_explosion", ExplosionIcon());
  set.Add("effects", "fx_bolt", BoltEffect());
  set.Add("effects", "fx_slash", SlashEffect());
  set.Add("effects", "fx_orb", OrbEffect());
  set.Add("effects", "fx_lightning", LightningEffect());
  set.Add("effects", "fx_ring", RingEffect());
  set.Add("effects", "fx_explosion", ExplosionEffect());
  set.Add("effects", "fx_death_puff", DeathPuff());
  set.Add("effects", "fx_hit_spark", HitSpark());
  set.Add("effects", "fx_enemy_bullet", EnemyBullet());
  set.Add("effects", "fx_heal", HealSparkle());
}

}  // namespace artgen
