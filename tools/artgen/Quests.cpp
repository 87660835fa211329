// The things that quests put on the field: towers and statues to break, a devil statue, a gargoyle,
// goblins and bombers to hunt, a castle and a fort to hold, a cart to escort, lanes, bombs, the plates of
// the burning board, the arrow that points to a quest target off screen, and the zone the team must stand
// in. What hurts the team glows warm: the tower's brazier, the devil statue's eyes, the lit bomb.
#include <fmt/format.h>

#include "AssetSet.h"

namespace artgen {

namespace {

Paint Ink(Colour c) { return Paint::Inked(c); }
Colour Hex(const char* h) { return Colour::Hex(h); }
const Colour kStone = Hex("#a6a2bc"), kWoodQ = Hex("#a86a3a");

// A guardian statue on a plinth; the cracked one has lost an arm and shows its breaks.
Svg Statue(bool cracked) {
  Svg s(128, 192);
  s.Shadow(64, 182, 44, 8);
  s.Rect(20, 150, 88, 32, 4, Ink(kStone.Shade(0.15)));
  s.Path("M22 172 H106 V180 H22 Z", Paint::Flat(kStone.Shade(0.35)));
  s.Path("M40 150 L44 90 Q64 80 84 90 L88 150 Z", Ink(kStone));
  s.Path("M72 88 Q84 90 84 90 L88 150 H74 Z", Paint::Flat(kStone.Shade()));
  if (!cracked) {
    s.Path("M86 94 Q104 84 104 52", Paint::Line(ink::kInk, 16));
    s.Path("M86 94 Q104 84 104 52", Paint::Line(kStone, 8));
    s.Path("M104 58 V12", Paint::Line(ink::kInk, 10));
    s.Path("M104 58 V12", Paint::Line(kStone.Light(0.2), 4));
    s.Path("M96 14 L104 0 L112 14 Z", Ink(kStone.Light(0.2)));
  }
  s.Path("M42 96 Q26 110 30 132", Paint::Line(ink::kInk, 16));
  s.Path("M42 96 Q26 110 30 132", Paint::Line(kStone, 8));
  s.Circle(64, 64, 24, Ink(kStone.Light(0.1)));
  s.Path("M40 60 Q40 36 64 36 Q88 36 88 60 Q76 50 64 50 Q52 50 40 60 Z", Ink(kStone.Shade(0.1)));
  s.Path("M54 66 h6 M68 66 h6", Paint::Line(ink::kInk, 4));
  s.Path("M48 46 Q54 40 62 40", Paint::Line(ink::kWhite, 4, 0.6));
  if (cracked) {
    s.Path("M62 40 L70 60 L60 72 L68 90 M50 110 L62 124 L56 140 M80 104 L74 120", Paint::Line(ink::kInk, 4));
    s.Path("M86 94 l10 -4 l-2 10 Z", Ink(kStone.Shade(0.2)));
    s.Path("M104 150 l8 -10 l6 10 Z M12 152 l6 -8 l6 8 Z", Ink(kStone.Shade(0.1)));
  }
  return s;
}

// A winged stone watcher on a perch; its wings open on the second frame.
Svg Gargoyle(bool step) {
  const Colour stone = Hex("#7a7896");
  Svg s(128, 128);
  s.Shadow(64, 118, 36, 7);
  s.Path(step ? "M48 60 Q20 20 2 30 Q14 40 8 50 Q20 50 22 62 Q32 58 44 72 Z M80 60 Q108 20 126 30 Q114 40 120 50 "
                "Q108 50 106 62 Q96 58 84 72 Z"
              : "M46 62 Q30 50 18 64 Q26 70 22 80 Q34 78 44 86 Z M82 62 Q98 50 110 64 Q102 70 106 80 Q94 78 84 86 Z",
         Ink(stone.Shade(0.15)));
  s.Rect(28, 102, 72, 16, 3, Ink(kStone.Shade(0.1)));
  s.Path("M40 104 Q34 76 48 62 Q64 54 80 62 Q94 76 88 104 Z", Ink(stone));
  s.Path("M72 60 Q94 76 88 104 H74 Q80 80 72 60 Z", Paint::Flat(stone.Shade()));
  s.Path("M40 30 L34 8 L52 24 Z M88 30 L94 8 L76 24 Z", Ink(stone.Light(0.1)));
  s.Circle(64, 44, 24, Ink(stone.Light(0.05)));
  s.Path("M50 40 l10 4 M78 40 l-10 4", Paint::Line(ink::kInk, 4));
  s.Circle(55, 46, 3.5, Paint::Flat(ink::kGem));
  s.Circle(73, 46, 3.5, Paint::Flat(ink::kGem));
  s.Path("M52 56 l4 6 l4 -6 l4 6 l4 -6 l4 6 l4 -6", Paint{ink::kPaper.Str(), ink::kInk.Str(), 2.5});
  s.Path("M46 100 v-10 M82 100 v-10", Paint::Line(ink::kInk, 6));
  return s;
}

// The castle that the team defends: a keep with two towers and a banner in the team's blue.
Svg Castle() {
  Svg s(256, 256);
  s.Shadow(128, 238, 116, 14);
  const Colour wall = Hex("#c9c2d8");
  auto tower = [&](double x) {
    s.Rect(x, 70, 56, 166, 4, Paint::Inked(wall, 6));
    s.Path(fmt::format("M{} 70 V52 H{} V62 H{} V52 H{} V62 H{} V52 H{} V70 Z", x - 4, x + 12, x + 22, x + 34, x + 44,
                       x + 60),
           Paint::Inked(wall.Light(0.1), 6));
    s.Rect(x + 20, 110, 16, 26, 8, Paint::Flat(ink::kInk));
    s.Path(fmt::format("M{} 74 V232", x + 44), Paint::Line(wall.Shade(0.2), 10));
  };
  s.Rect(52, 120, 152, 116, 4, Paint::Inked(wall.Shade(0.08), 6));
  s.Path("M52 120 V102 H70 V112 H88 V102 H106 V112 H124 V102 H142 V112 H160 V102 H178 V112 H196 V102 H204 V120 Z",
         Paint::Inked(wall.Shade(0.08), 6));
  s.Path("M104 236 V186 Q128 160 152 186 V236 Z", Paint::Inked(kWoodQ, 6));
  s.Path("M116 236 V186 M128 236 V176 M140 236 V186", Paint::Line(kWoodQ.Shade(0.3), 4));
  tower(14);
  tower(186);
  s.Path("M128 102 V30", Paint::Line(ink::kInk, 8));
  s.Path("M128 30 H176 L164 44 L176 58 H128 Z", Paint::Inked(ink::kBlue, 5));
  s.Path("M60 140 H196", Paint::Line(wall.Shade(0.25), 4));
  return s;
}

// The fort at the end of a lane: a wooden palisade with a gate and a watch platform.
Svg Fort() {
  Svg s(256, 256);
  s.Shadow(128, 236, 116, 14);
  for (int i = 0; i < 11; ++i) {
    double x = 14 + i * 21, top = 84 + (i % 2) * 10;
    s.Path(fmt::format("M{} 234 V{} L{} {} L{} {} V234 Z", x, top, x + 10, top - 16, x + 20, top),
           Paint::Inked(kWoodQ.Mix(ink::kPaper, i % 2 * 0.1), 5));
  }
  s.Path("M10 140 H246 M10 200 H246", Paint::Line(ink::kInk, 10));
  s.Path("M10 140 H246 M10 200 H246", Paint::Line(kWoodQ.Shade(0.3), 4));
  s.Rect(92, 150, 72, 86, 6, Paint::Inked(kWoodQ.Shade(0.25), 6));
  s.Path("M128 150 V236", Paint::Line(ink::kInk, 5));
  s.Rect(80, 28, 96, 40, 4, Paint::Inked(kWoodQ.Light(0.1), 6));
  s.Path("M88 68 V92 M168 68 V92", Paint::Line(ink::kInk, 6));
  s.Path("M128 28 V6", Paint::Line(ink::kInk, 6));
  s.Path("M128 6 L160 14 L128 22 Z", Paint::Inked(ink::kGreen, 4));
  return s;
}

// The cart that the team escorts; its wheels turn between the frames. Faces left like every actor.
Svg Cart(bool step) {
  Svg s(128, 128);
  s.Shadow(64, 118, 50, 7);
  s.Path("M2 84 L22 76", Paint::Line(ink::kInk, 8));
  s.Path("M2 84 L22 76", Paint::Line(kWoodQ.Shade(0.2), 3));
  s.Path("M18 56 H112 L104 96 H26 Z", Ink(kWoodQ));
  s.Path("M22 72 H108 M64 58 V94", Paint::Line(kWoodQ.Shade(0.35), 4));
  s.Path("M24 56 Q30 30 52 34 Q60 20 78 28 Q100 24 104 56 Z", Ink(ink::kGold));
  s.Path("M40 46 L48 38 L56 46 L48 54 Z M80 40 L88 32 L96 40 L88 48 Z", Ink(ink::kGem));
  for (double x : {38.0, 92.0}) {
    s.Circle(x, 100, 16, Ink(kWoodQ.Shade(0.15)));
    s.Open(fmt::format("rotate({} {} 100)", step ? 45 : 0, x));
    s.Path(fmt::format("M{} 86 V114 M{} 100 H{}", x, x - 14, x + 14), Paint::Line(ink::kInk, 4));
    s.Close();
    s.Circle(x, 100, 4, Paint::Flat(ink::kSteel));
  }
  return s;
}

// A stretch of road for lane quests, sliced so it stretches along +x; its edges fade into any ground.
Svg Lane() {
  Svg s(256, 96);
  const Colour dirt = Hex("#c9a882");
  s.Rect(0, 10, 256, 76, 0, Paint{s.Vertical(10, 86, dirt, dirt, 0.55, 0.55)});
  s.Path("M0 12 H256 M0 84 H256", Paint::Line(dirt.Shade(0.25), 5, 0.6));
  for (int i = 0; i < 4; ++i) s.Rect(16 + i * 64, 44, 32, 8, 4, Paint::Flat(ink::kPaper, 0.5));
  return s;
}

// The quest bomb: carried or defused, with a fuse that is lit on the second frame.
Svg Bomb(bool lit) {
  Svg s(64, 64);
  s.Shadow(32, 58, 18, 4);
  s.Circle(30, 36, 20, Paint::Inked(Hex("#3a3456"), 4));
  s.Path("M16 42 Q22 56 34 56 Q48 54 50 40 Q48 56 30 56 Q14 54 16 42 Z", Paint::Flat(ink::kInk));
  s.Path("M20 28 Q24 22 30 20", Paint::Line(Hex("#8a86b8"), 4));
  s.Rect(36, 12, 12, 10, 2, Paint::Inked(ink::kSteel, 3));
  s.Path("M44 12 Q50 4 58 6", Paint::Line(Hex("#c9a882"), 3));
  if (lit) {
    s.Circle(58, 6, 8, Paint{s.Radial(58, 6, 8, Hex("#fff07a"), Hex("#ff8a2a"), 1, 0)});
    s.Circle(58, 6, 3, Paint::Flat(ink::kWhite));
  }
  return s;
}

// The arrow at the screen's edge that points to a quest target; points along +x.
Svg TargetArrow() {
  Svg s(64, 64);
  s.Path("M60 32 L24 8 V22 H6 V42 H24 V56 Z", Paint::Inked(ink::kGold, 5));
  s.Path("M24 14 L52 32 H24 Z", Paint::Flat(ink::kGold.Light(0.5)));
  return s;
}

// Where the team must stand: a gold ring with corner marks, see-through so the ground shows.
Svg Zone() {
  Svg s(256, 256);
  s.Circle(128, 128, 124, Paint{s.Radial(128, 128, 124, ink::kGold, ink::kGold, 0.05, 0.3)});
  s.Circle(128, 128, 120, Paint::Line(ink::kGold, 8, 0.95));
  s.Circle(128, 128, 108, Paint::Line(ink::kWhite, 3, 0.6));
  for (int i = 0; i < 4; ++i) {
    s.Open(fmt::format("rotate({} 128 128)", i * 90));
    s.Path("M128 30 l-12 -14 h24 Z", Paint::Inked(ink::kGold.Light(0.3), 3));
    s.Close();
  }
  return s;
}

// A watchtower of grey stone with a brazier on top: the flame marks the area it burns around itself.
Svg Tower() {
  Svg s(128, 208);
  s.Shadow(64, 198, 48, 9);
  s.Rect(22, 168, 84, 30, 4, Ink(kStone.Shade(0.2)));
  s.Path("M32 168 L38 62 H90 L96 168 Z", Ink(kStone));
  s.Path("M70 62 H90 L96 168 H74 Z", Paint::Flat(kStone.Shade()));
  for (double y : {88.0, 116.0, 144.0}) s.Path(fmt::format("M36 {} H92", y), Paint::Line(kStone.Shade(0.3), 3));
  s.Rect(56, 126, 16, 26, 8, Paint::Flat(ink::kInk));
  s.Path("M24 62 V44 H38 V54 H52 V44 H76 V54 H90 V44 H104 V62 Z", Ink(kStone.Light(0.1)));
  s.Path("M42 44 Q40 26 52 30 Q50 8 64 2 Q66 18 76 22 Q88 24 84 44 Z",
         Paint{s.Radial(64, 38, 40, Hex("#fff07a"), Hex("#ff6a2a"), 1, 0.9)});
  s.Path("M54 44 Q54 32 62 30 Q64 38 72 40 L72 44 Z", Paint::Flat(Hex("#fff6c8")));
  return s;
}

// The devil statue: a horned, winged idol of dark stone whose eyes and heart glow red.
Svg DevilStatue() {
  const Colour stone = Hex("#5a4a6e");
  Svg s(176, 224);
  s.Shadow(88, 212, 66, 10);
  s.Rect(24, 176, 128, 36, 5, Ink(stone.Shade(0.25)));
  s.Path("M40 96 Q8 70 4 30 Q26 52 42 50 Q34 76 58 92 Z M136 96 Q168 70 172 30 Q150 52 134 50 Q142 76 118 92 Z",
         Ink(stone.Shade(0.1)));
  s.Path("M50 176 Q40 120 60 92 Q88 78 116 92 Q136 120 126 176 Z", Ink(stone));
  s.Path("M100 86 Q136 118 126 176 H104 Q112 130 100 86 Z", Paint::Flat(stone.Shade()));
  s.Path("M58 46 Q50 14 30 8 Q48 30 46 54 Z M118 46 Q126 14 146 8 Q128 30 130 54 Z", Ink(stone.Light(0.2)));
  s.Circle(88, 60, 32, Ink(stone.Light(0.08)));
  s.Path("M68 54 l14 6 M108 54 l-14 6", Paint::Line(ink::kInk, 5));
  s.Circle(76, 64, 5, Paint::Flat(ink::kRed.Light(0.2)));
  s.Circle(100, 64, 5, Paint::Flat(ink::kRed.Light(0.2)));
  s.Path("M74 80 Q88 90 102 80", Paint::Line(ink::kInk, 4));
  s.Circle(88, 128, 14, Paint{s.Radial(88, 128, 14, Hex("#ffb0a0"), ink::kRed, 1, 0.9)});
  s.Path("M88 116 V140 M76 128 H100", Paint::Line(ink::kInk, 3, 0.6));
  return s;
}

// A goblin thief with a swag bag, running; its legs swap on the second frame. Faces left like every actor.
Svg Goblin(bool step) {
  const Colour skin = Hex("#7cbf4a");
  Svg s(128, 128);
  s.Shadow(64, 120, 34, 6);
  s.Path(step ? "M54 96 L40 118 M72 96 L86 116" : "M54 96 L50 118 M72 96 L76 118", Paint::Line(ink::kInk, 10));
  s.Path("M82 60 Q112 52 114 84 Q108 104 84 98 Z", Ink(Hex("#c9a882")));
  s.Path("M96 62 Q100 56 106 60", Paint::Line(ink::kInk, 4));
  s.Path("M44 100 Q40 70 56 62 Q74 58 82 72 Q88 96 78 102 Z", Ink(Hex("#8a5a3a")));
  s.Circle(60, 44, 24, Ink(skin));
  s.Path("M38 40 L8 28 L36 52 Z M80 38 L108 22 L84 52 Z", Ink(skin.Shade(0.1)));
  s.Circle(50, 44, 5, Paint::Flat(ink::kGold));
  s.Circle(50, 44, 2, Paint::Flat(ink::kInk));
  s.Path("M44 58 Q54 64 62 58", Paint::Line(ink::kInk, 3));
  s.Path("M42 22 Q56 14 72 20", Paint::Line(ink::kWhite, 4, 0.5));
  return s;
}

// A bomber in a padded coat with a fuse-topped pack; its boots swap on the second frame.
Svg Bomber(bool step) {
  const Colour coat = Hex("#8a4a3a");
  Svg s(128, 128);
  s.Shadow(64, 120, 36, 6);
  s.Path(step ? "M52 100 L44 120 M76 100 L84 118" : "M52 100 L52 120 M76 100 L76 120", Paint::Line(ink::kInk, 11));
  s.Circle(92, 70, 18, Paint::Inked(Hex("#3a3456"), 4));
  s.Path("M98 54 Q104 42 114 44", Paint::Line(Hex("#c9a882"), 3));
  s.Path("M40 102 Q34 66 52 58 Q74 52 86 66 Q92 96 84 104 Z", Ink(coat));
  s.Path("M42 76 H86", Paint::Line(coat.Shade(0.35), 5));
  s.Circle(62, 40, 22, Ink(Hex("#f0c8a0")));
  s.Path("M38 38 Q40 14 62 14 Q86 14 86 38 Z", Ink(Hex("#5a6a3a")));
  s.Rect(40, 32, 44, 12, 6, Ink(ink::kSteel));
  s.Path("M46 38 h10 M66 38 h10", Paint::Line(ink::kGem, 4));
  s.Path("M54 54 h14", Paint::Line(ink::kInk, 3));
  return s;
}

// One plate of the burning board, light or dark: a square tile that a board of many lays side by side.
Svg Plate(bool dark) {
  const Colour tile = dark ? Hex("#4a3a5e") : Hex("#e8dcc4");
  Svg s(128, 128);
  s.Rect(4, 4, 120, 120, 10, Paint::Inked(tile, 4));
  s.Rect(14, 14, 100, 100, 6, Paint::Flat(dark ? tile.Light(0.12) : tile.Shade(0.06)));
  s.Path("M20 30 Q24 20 34 20", Paint::Line(ink::kWhite, 5, dark ? 0.3 : 0.7));
  return s;
}

}  // namespace

void AddQuests(AssetSet& set) {
  set.Add("quests", "quest_tower", Tower());
  set.Add("quests", "quest_devil_statue", DevilStatue());
  set.Add("quests", "quest_goblin", Goblin(false));
  set.Add("quests", "quest_goblin_step", Goblin(true));
  set.Add("quests", "quest_bomber", Bomber(false));
  set.Add("quests", "quest_bomber_step", Bomber(true));
  set.Add("quests", "quest_plate_light", Plate(false));
  set.Add("quests", "quest_plate_dark", Plate(true));
  set.Add("quests", "quest_statue", Statue(false));
  set.Add("quests", "quest_statue_cracked", Statue(true));
  set.Add("quests", "quest_gargoyle", Gargoyle(false));
  set.Add("quests", "quest_gargoyle_step", Gargoyle(true));
  set.Add("quests", "quest_castle", Castle());
  set.Add("quests", "quest_fort", Fort());
  set.Add("quests", "quest_cart", Cart(false));
  set.Add("quests", "quest_cart_step", Cart(true));
  set.Add("quests", "quest_lane", Lane(), Slice{32, 16, 32, 16});
  set.Add("quests", "quest_bomb", Bomb(false));
  set.Add("quests", "quest_bomb_lit", Bomb(true));
  set.Add("quests", "quest_target_arrow", TargetArrow());
  set.Add("quests", "quest_zone", Zone());
}

}  // namespace artgen
