// The opening story, told in three stills with captions laid over them by the game: the Emberwell
// burns on its hill and keeps the dark away; the Gloam rises and drinks its fire down to one ember;
// two guardians carry the ember out to win the flame back. Backdrops are 1080×1920, drawn in a
// 540×960 frame; the lower third stays calm for the captions. The figures stand alone, to be staged
// over the backdrops.
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

Colour Hex(const char* h) { return Colour::Hex(h); }
const Colour kNight = Hex("#2a2f5a"), kFlame = Hex("#ff8a2a"), kYolk = Hex("#fff07a"), kGloam = Hex("#3a2450");

void Stars(Svg& s, unsigned seed, int count, double bottom) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < count; ++i)
    s.Circle(u(rng) * 540, u(rng) * bottom, 1 + u(rng) * 2, Paint::Flat(ink::kPaper, 0.7));
}

void Roofs(Svg& s, double y, Colour c) {
  s.Path(fmt::format("M0 {0} V{1} L30 {2} L60 {1} V{3} H90 V{4} L124 {5} L158 {4} V{0} Z M380 {0} V{4} L410 {2} "
                     "L440 {4} V{3} H470 V{1} L505 {5} L540 {1} V{0} Z",
                     y + 60, y, y - 30, y + 10, y - 6, y - 40),
         Paint::Flat(c));
  for (double x : {20.0, 110.0, 400.0, 490.0}) s.Rect(x, y + 10, 10, 14, 2, Paint::Flat(kYolk, 0.8));
}

// The well of fire on its hill: a ring of stones and a flame of the given height.
void Hearth(Svg& s, double x, double y, double flame) {
  if (flame > 0) {
    s.Circle(x, y - flame * 0.4, flame * 1.4, Paint{s.Radial(x, y - flame * 0.4, flame * 1.4, kFlame, kFlame, 0.5, 0)});
    s.Path(fmt::format("M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {0} {8} Q{9} {7} {10} {5} Q{11} {3} {0} {1} Z", x, y - flame,
                       x + flame * 0.5, y - flame * 0.5, x + flame * 0.55, y - flame * 0.1, x + flame * 0.4, y + 4,
                       y + 4, x - flame * 0.4, x - flame * 0.55, x - flame * 0.5),
           Paint::Inked(kFlame, 4));
    s.Path(fmt::format("M{0} {1} Q{2} {3} {0} {4} Q{5} {3} {0} {1} Z", x, y - flame * 0.55, x + flame * 0.3,
                       y - flame * 0.1, y + 2, x - flame * 0.3),
           Paint::Flat(kYolk));
  }
  s.Path(fmt::format("M{} {} Q{} {} {} {} V{} H{} Z", x - 60, y, x, y - 14, x + 60, y, y + 24, x - 60),
         Paint::Inked(Hex("#8a86a8"), 4));
  for (int i = 0; i < 5; ++i) {
    s.Path(fmt::format("M{} {} V{}", x - 48 + i * 24, y - 4, y + 22), Paint::Line(Hex("#5a5670"), 3));
  }
}

Svg Backdrop(int scene) {
  Svg s(1080, 1920);
  s.Open("scale(2)");
  const Colour top = scene == 0 ? kNight : scene == 1 ? Hex("#1e1430") : Hex("#f0a06a");
  const Colour bottom = scene == 0 ? Hex("#6a5a9a") : scene == 1 ? Hex("#5a2a5a") : Hex("#ffe0a0");
  s.Rect(0, 0, 540, 960, 0, Paint{s.Vertical(0, 620, top, bottom)});
  if (scene < 2) Stars(s, 7 + scene, 60, 420);
  if (scene == 0) s.Circle(420, 140, 40, Paint::Flat(ink::kPaper, 0.9));
  if (scene == 2) s.Circle(270, 560, 90, Paint::Flat(Hex("#fff2c4")));
  if (scene == 1) {
    // The Gloam fills the sky behind the hills, eyes open.
    s.Path("M-20 620 Q0 300 120 240 Q160 120 270 110 Q380 120 420 240 Q540 300 560 620 Z", Paint::Flat(kGloam));
    s.Path("M150 200 L130 120 L180 180 Z M390 200 L410 120 L360 180 Z", Paint::Flat(kGloam));
    for (auto [x, y, r] : {std::tuple{220.0, 250.0, 14.0},
                           {320.0, 250.0, 14.0},
                           {270.0, 210.0, 10.0},
                           {180.0, 310.0, 8.0},
                           {360.0, 310.0, 8.0}}) {
      s.Ellipse(x, y, r * 1.4, r * 0.7, Paint::Flat(Hex("#c8a0ff")));
    }
  }
  const Colour far = scene == 2 ? Hex("#c98a5a") : Hex("#3a3a6a");
  s.Path("M0 620 Q130 540 270 580 Q410 530 540 600 V960 H0 Z", Paint::Flat(far));
  Roofs(s, 600, far.Shade(0.25));
  const Colour hill = scene == 2 ? Hex("#7a9a6a") : Hex("#4a5a7a");
  s.Path("M0 720 Q270 600 540 720 V960 H0 Z", Paint::Flat(hill));
  if (scene == 2) {
    // The road out, to the meadow and beyond.
    s.Path("M230 960 Q250 800 300 720 Q320 690 280 660 H300 Q350 690 330 730 Q290 820 330 960 Z",
           Paint::Flat(Hex("#e8c48a")));
  } else {
    Hearth(s, 270, 680, scene == 0 ? 120 : 26);
  }
  if (scene == 1) {
    // The Gloam's brood pours over the far hills.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 22; ++i) {
      double x = u(rng) * 540, y = 560 + u(rng) * 60;
      s.Ellipse(x, y, 9, 7, Paint::Flat(ink::kInk));
      s.Circle(x - 3, y - 1, 1.6, Paint::Flat(Hex("#c8a0ff")));
      s.Circle(x + 3, y - 1, 1.6, Paint::Flat(Hex("#c8a0ff")));
    }
  }
  s.Rect(0, 720, 540, 240, 0, Paint{s.Vertical(720, 960, hill, hill.Shade(0.3), 0, 0.8)});
  s.Close();
  return s;
}

// A guardian for the cut-scenes: the hero's own figure, large, with the ember's glow behind.
Svg Guardian(int hero) {
  Svg s(256, 256);
  s.Circle(128, 140, 110, Paint{s.Radial(128, 140, 110, kFlame.Light(0.4), kFlame, 0.5, 0)});
  s.Embed(HeroFigure(hero, false), "scale(2)");
  return s;
}

// The threat: a crouched giant of smoke with a crown of horns and a spray of cold eyes, drawn on a 128
// unit frame scaled to 512 px so its outline stays an actor's weight on screen.
Svg Gloam() {
  Svg s(512, 512);
  s.Shadow(256, 490, 200, 18);
  s.Open("scale(4)");
  const Colour smoke = kGloam, eye = Hex("#c8a0ff");
  s.Path(
      "M8 120 Q4 80 20 64 Q14 44 26 30 Q30 48 40 50 Q44 26 64 16 Q84 26 88 50 Q98 48 102 30 Q114 44 108 64 Q124 "
      "80 120 120 Q96 112 86 122 Q76 110 64 122 Q52 110 42 122 Q32 112 8 120 Z",
      Paint::Inked(smoke));
  s.Path("M40 20 L30 0 L50 14 Z M88 20 L98 0 L78 14 Z M64 16 L60 2 L68 2 Z", Paint::Inked(smoke.Shade(0.2)));
  s.Path(
      "M14 110 Q40 100 64 110 Q90 100 114 110 Q116 118 120 120 Q96 112 86 122 Q76 110 64 122 Q52 110 42 122 Q32 112 "
      "8 120 Z",
      Paint::Flat(smoke.Shade(0.3)));
  s.Path("M30 60 Q40 40 56 34", Paint::Line(smoke.Light(0.3), 4));
  for (auto [x, y, r] : {std::tuple{52.0, 52.0, 6.0},
                         {76.0, 52.0, 6.0},
                         {64.0, 40.0, 4.0},
                         {40.0, 66.0, 3.5},
                         {88.0, 66.0, 3.5},
                         {64.0, 64.0, 3.0}}) {
    s.Ellipse(x, y, r * 1.4, r * 0.8, Paint::Inked(eye, 2));
    s.Circle(x, y, r * 0.35, Paint::Flat(ink::kInk));
  }
  s.Path("M46 82 Q64 96 82 82 Q78 100 64 100 Q50 100 46 82 Z", Paint::Inked(ink::kInk, 3));
  s.Path("M52 86 l3 6 3 -6 M70 86 l3 6 3 -6", Paint::Line(eye, 2));
  // Long arms reaching forward along the ground, the way it drinks the light.
  s.Path("M24 92 Q4 100 2 118 M104 92 Q124 100 126 118", Paint::Line(ink::kInk, 14));
  s.Path("M24 92 Q4 100 2 118 M104 92 Q124 100 126 118", Paint::Line(smoke.Light(0.1), 7));
  s.Close();
  return s;
}

// The ember the guardians carry: a small warm flame in a lantern.
Svg Ember() {
  Svg s(128, 128);
  s.Circle(64, 70, 56, Paint{s.Radial(64, 70, 56, kYolk, kFlame, 0.6, 0)});
  s.Path("M64 8 V24", Paint::Line(ink::kInk, 6));
  s.Path("M40 26 H88 L96 104 H32 Z", Paint::Inked(Hex("#8a5a3a")));
  s.Path("M46 34 H82 L88 96 H40 Z", Paint::Flat(kYolk.Mix(ink::kWhite, 0.4), 0.9));
  s.Path("M64 44 Q80 64 76 80 Q72 92 64 92 Q56 92 52 80 Q48 64 64 44 Z", Paint::Inked(kFlame, 3));
  s.Path("M64 62 Q72 74 68 84 H60 Q56 74 64 62 Z", Paint::Flat(kYolk));
  s.Rect(28, 100, 72, 12, 4, Paint::Inked(Hex("#8a5a3a")));
  return s;
}

}  // namespace

void AddStory(AssetSet& set) {
  set.Add("story", "story_hearth", Backdrop(0));
  set.Add("story", "story_gloam_rises", Backdrop(1));
  set.Add("story", "story_road_out", Backdrop(2));
  set.Add("story", "story_guardian_a", Guardian(0));
  set.Add("story", "story_guardian_b", Guardian(33));
  set.Add("story", "story_gloam", Gloam());
  set.Add("story", "story_ember", Ember());
}

}  // namespace artgen
