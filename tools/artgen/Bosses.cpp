// Stage one's bosses, on a 256 px canvas (outline 8, the same weight as an actor's when drawn at
// twice the size). Each boss has a silhouette that no common enemy shares.
#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

constexpr double kLine = 8;
Paint Ink(Colour c) { return Paint::Inked(c, kLine); }

// The middle boss: a mossy boulder brute that leans on two great fists.
Svg BoulderBrute(bool step) {
  const Colour stone = Colour::Hex("#8f8cab"), moss = Colour::Hex("#5aa45a");
  Svg s(256, 256);
  s.Shadow(128, 234, 100, 16);
  s.Path("M78 196 Q66 230 96 232 H120 V200 Z M140 200 V232 H164 Q192 230 178 196 Z", Ink(stone.Shade(0.2)));
  // Arms hang behind the body, so only the stretch out to each fist shows.
  double lift = step ? -20 : 0;
  for (double x : {30.0, 226.0}) {
    double shoulder = x < 128 ? 80 : 176;
    s.Open(fmt::format("translate(0 {})", x < 128 ? lift : 0));
    s.Path(fmt::format("M{} 130 Q{} 140 {} 180", shoulder, x, x), Paint::Line(ink::kInk, 36));
    s.Path(fmt::format("M{} 130 Q{} 140 {} 180", shoulder, x, x), Paint::Line(stone.Shade(0.1), 20));
    s.Close();
  }
  s.Path("M40 150 Q26 70 110 48 Q128 40 150 46 Q232 66 218 152 Q212 204 128 210 Q46 206 40 150 Z", Ink(stone));
  s.Path("M52 170 Q80 202 128 204 Q190 202 212 160 Q208 204 128 210 Q50 206 52 170 Z", Paint::Flat(stone.Shade()));
  s.Path("M150 120 Q170 132 186 124 M70 160 Q90 168 104 160", Paint::Line(stone.Shade(0.4), 5));
  s.Path("M62 88 Q78 44 128 42 Q186 44 206 96 Q188 80 168 90 Q150 72 128 84 Q104 70 88 88 Q74 80 62 88 Z", Ink(moss));
  s.Path("M86 70 Q100 56 120 54", Paint::Line(moss.Light(0.45), 6));
  s.Path("M64 118 Q128 96 170 116 Q166 150 118 150 Q70 150 64 118 Z", Paint::Flat(ink::kInk));
  s.Path("M80 122 L108 134 L86 140 Z M158 122 L130 134 L152 140 Z", Paint::Flat(ink::kGem));
  s.Path("M92 168 L102 162 L112 170 L122 162 L132 170 L142 162 L152 168", Paint::Line(ink::kInk, 6));
  // Crystals grown through the moss give the brute a jagged back that no common enemy has.
  s.Path("M96 60 L104 18 L118 54 Z M128 48 L140 4 L154 46 Z M164 62 L180 30 L184 70 Z", Ink(ink::kGem));
  s.Path("M104 18 L118 54 H110 Z M140 4 L154 46 H146 Z M180 30 L184 70 H178 Z", Paint::Flat(ink::kGem.Shade()));
  for (double x : {30.0, 226.0}) {
    s.Open(fmt::format("translate(0 {})", x < 128 ? lift : 0));
    s.Circle(x, 190, 30, Ink(stone.Light(0.1)));
    s.Path(fmt::format("M{} 184 h20 M{} 198 h20", x - 10, x - 10), Paint::Line(stone.Shade(0.4), 5));
    s.Path(fmt::format("M{} 172 Q{} 166 {} 170", x - 16, x - 6, x + 4), Paint::Line(ink::kWhite, 5, 0.6));
    s.Close();
  }
  return s;
}

// The final boss: a hollow old tree with a glowing maw, antler branches and root legs.
Svg ThornwoodWarden(bool step) {
  const Colour bark = Colour::Hex("#7a5238"), leaf = Colour::Hex("#3f9a56"), glow = Colour::Hex("#ffb347");
  Svg s(256, 256);
  s.Shadow(128, 236, 104, 16);
  s.Path(
      "M70 200 Q40 214 22 236 H76 L96 210 Z M186 200 Q216 214 234 236 H180 L160 210 Z M112 210 L104 238 H152 L144 210 "
      "Z",
      Ink(bark.Shade(0.25)));
  s.Open(step ? "translate(0 14) rotate(-4 128 120)" : "translate(0 14) rotate(3 128 120)");
  s.Path(
      "M100 92 Q80 50 40 44 Q60 34 42 10 Q70 24 76 46 Q84 30 78 14 Q98 30 98 62 M156 92 Q176 50 216 44 "
      "Q196 34 214 10 Q186 24 180 46 Q172 30 178 14 Q158 30 158 62",
      Paint{bark.Shade(0.1).Str(), ink::kInk.Str(), kLine});
  for (auto [x, y] : {std::pair{40.0, 40.0}, {214.0, 12.0}, {42.0, 12.0}, {216.0, 42.0}, {78.0, 14.0}, {178.0, 14.0}}) {
    s.Ellipse(x, y, 14, 10, Ink(leaf));
  }
  s.Close();
  s.Path("M72 214 Q60 150 80 90 Q128 62 176 90 Q196 150 184 214 Q128 228 72 214 Z", Ink(bark));
  s.Path("M150 86 Q178 140 168 218 Q180 216 184 214 Q196 150 176 90 Z", Paint::Flat(bark.Shade()));
  s.Path("M96 110 Q92 150 98 190 M160 120 Q162 160 156 196", Paint::Line(bark.Shade(0.4), 5));
  s.Path("M92 96 Q100 80 118 76", Paint::Line(bark.Light(0.35), 6));
  s.Path("M100 160 Q128 146 156 160 Q160 196 128 200 Q96 196 100 160 Z",
         Paint{s.Radial(128, 176, 34, glow, ink::kRed.Shade(0.3))});
  s.Path("M100 160 Q128 146 156 160 Q160 196 128 200 Q96 196 100 160 Z", Paint::Line(ink::kInk, kLine));
  s.Path("M108 158 l6 12 6 -14 M136 154 l6 14 6 -12", Paint{ink::kPaper.Str(), ink::kInk.Str(), 3});
  s.Path("M88 122 Q100 112 116 124 Q104 138 88 122 Z M168 122 Q156 112 140 124 Q152 138 168 122 Z",
         Paint{glow.Str(), ink::kInk.Str(), 5});
  s.Path("M84 108 L118 118 M172 108 L138 118", Paint::Line(ink::kInk, 7));
  s.Ellipse(80, 84, 22, 12, Ink(leaf));
  s.Ellipse(176, 84, 22, 12, Ink(leaf));
  s.Ellipse(128, 74, 30, 14, Ink(leaf.Light(0.1)));
  return s;
}

}  // namespace

void AddBosses(AssetSet& set) {
  set.Add("bosses", "boss_boulder_brute", BoulderBrute(false));
  set.Add("bosses", "boss_boulder_brute_step", BoulderBrute(true));
  set.Add("bosses", "boss_thornwood_warden", ThornwoodWarden(false));
  set.Add("bosses", "boss_thornwood_warden_step", ThornwoodWarden(true));
}

}  // namespace artgen
