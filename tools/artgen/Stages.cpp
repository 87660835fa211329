// The later stages and the endless map: for each, a pair of quiet ground tiles (20 world units square
// on 256 px), a few props, three creatures of its own (one of them a shooter), the look of what they
// shoot, and the banner for the stage page. The stages' names and flavour are listed in README.md.
#include <cmath>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "AssetSet.h"
#include "Creatures.h"

namespace artgen {

namespace {

Paint Ink(Colour c) { return Paint::Inked(c); }
Colour Hex(const char* h) { return Colour::Hex(h); }
Colour Wood() { return Hex("#9a6a44"); }

// GroundMark() has one case for each value and no default, so a value without a case would leave a
// tile with its patches alone. kClover belongs to no numbered stage; the endless map and the
// pasture use it.
enum class Mark { kRipple, kDune, kSnow, kCrack, kFleck, kShell, kFlagstone, kMoss, kStar, kClover };
// These are shapes rather than asset names: kMushroom, for one, serves as toadstools, glowcaps and
// bigcaps, told apart by the stage's tint.
enum class Prop {
  kReeds,
  kStone,
  kCrystal,
  kDeadTree,
  kCactus,
  kIceSpike,
  kBones,
  kPillar,
  kMushroom,
  kBarrel,
  kAnchor,
  kCoral,
  kLantern,
  kBrazier,
  kTombstone,
  kSnowPine,
  kObelisk,
  kLilypads,
  kStalagmite,
  kBasalt,
  kPost
};
// Chooses the outline in Bullet(). Stages may share one, as 4 and 6 do with kShard, because the
// asset is named after the stage's key.
enum class Shot { kDrop, kDart, kShard, kFireball, kPellet, kBolt, kSpore, kStar };

// Filled by position in Stages() and in AddStages(), so a field that is added or moved here must
// be added or moved in every entry there. Banner() needs at least two props and three creatures,
// and indexes them without a check.
struct Stage {
  // Names the folder and the banner, seeds both ground tiles and picks the hero on the banner.
  int number;
  // Goes into the names of the ground tiles and the bullet, while the folder uses the number.
  const char* key;
  // Marks and patches are mixed from this colour, and the banner's two nearest hills use it too.
  Colour ground;
  Mark mark;
  // far fills the distant hills, and the landmark is drawn in a darker shade of it.
  Colour skyTop, skyBottom, far;
  const char* landmark;  // a far silhouette on the banner, in 512×256
  // Order matters for the banner: the first prop stands large at the left, the second at half size
  // further back. The strings become the prop_ asset names.
  std::vector<std::pair<const char*, Prop>> props;
  Colour propTint;
  // Order matters here as well: the banner shows the second creature in its step pose and the
  // smallest. The shooter has no fixed place; it is first in stage 9, second in stage 4 and third
  // in stage 2.
  std::vector<Creature> creatures;
  Shot shot;
  // Matches the last colour in the shooter's own entry. The two are written separately, so change
  // them together or creature and shot will no longer agree.
  Colour shotColour;
};

// Builds the whole table anew on each call. Entries run in order from stage 2 without gaps, so
// stage n is at index n - 2; AddStages() relies on that when it picks creatures for the endless
// banner. Every landmark stands on y 170, which is below the crest of the far hills in Banner(),
// so no sky shows under it.
std::vector<Stage> Stages() {
  const Colour orange = Hex("#ff8a2a");
  return {
      {2,
       "mire",
       Hex("#5f7f63"),
       Mark::kRipple,
       Hex("#b9d6b0"),
       Hex("#6f9a86"),
       Hex("#4f6f5f"),
       "M300 170 Q306 120 296 90 L306 96 Q312 70 330 60 Q322 84 326 100 L340 92 Q330 130 336 170 Z",
       {{"reeds", Prop::kReeds},
        {"lilypads", Prop::kLilypads},
        {"deadtree", Prop::kDeadTree},
        {"toadstools", Prop::kMushroom}},
       Hex("#7a8a5a"),
       {{"mirecroak", Body::kFrog, Crest::kNone, Hex("#7aa04a"), Hex("#e0c060")},
        {"reedcoil", Body::kSerpent, Crest::kFin, Hex("#3f9a8a"), Hex("#d9d36a")},
        {"spitcap", Body::kBean, Crest::kLeaf, Hex("#a8b85a"), Hex("#4f9a4a"), true, orange}},
       Shot::kDrop,
       orange},
      {3,
       "dunes",
       Hex("#d8b77c"),
       Mark::kDune,
       Hex("#ffe6a8"),
       Hex("#ffb46a"),
       Hex("#c98a5a"),
       "M250 170 L300 100 L350 170 Z M330 170 L368 120 L406 170 Z",
       {{"cactus", Prop::kCactus},
        {"sunbones", Prop::kBones},
        {"sandstone", Prop::kStone},
        {"obelisk", Prop::kObelisk}},
       Hex("#c98a5a"),
       {{"stingback", Body::kBeetle, Crest::kTail, Hex("#c9783a"), Hex("#8a4a2a")},
        {"dustwisp", Body::kFlame, Crest::kNone, Hex("#e8c48a"), Hex("#fff0c0")},
        {"needlepod", Body::kBean, Crest::kSpikes, Hex("#5aa45a"), Hex("#f29aa8"), true, Hex("#ffb13a")}},
       Shot::kDart,
       Hex("#ffb13a")},
      {4,
       "frost",
       Hex("#c9d6e4"),
       Mark::kSnow,
       Hex("#e8f2ff"),
       Hex("#9ab8e0"),
       Hex("#8aa0c8"),
       "M180 170 L260 80 L300 120 L340 70 L430 170 Z",
       {{"icespike", Prop::kIceSpike}, {"snowpine", Prop::kSnowPine}, {"frozenstone", Prop::kStone}},
       Hex("#9ab0d0"),
       {{"snowhop", Body::kBean, Crest::kEars, Hex("#f4f6ff"), Hex("#f29aa8")},
        {"rimeshard", Body::kShard, Crest::kNone, Hex("#8fd8f4"), Hex("#ffffff"), true, Hex("#ff6a5a")},
        {"tuskbrute", Body::kShaggy, Crest::kHorns, Hex("#9aa8c8"), Hex("#35c8f0")}},
       Shot::kShard,
       Hex("#ff6a5a")},
      {5,
       "cinder",
       Hex("#6b5557"),
       Mark::kCrack,
       Hex("#ffb070"),
       Hex("#8a3a3a"),
       Hex("#4a2a30"),
       "M200 170 L270 90 H300 L370 170 Z M276 90 Q284 60 270 40 Q300 56 294 90 Z",
       {{"brazier", Prop::kBrazier},
        {"basalt", Prop::kBasalt},
        {"charstump", Prop::kDeadTree},
        {"obsidian", Prop::kCrystal}},
       Hex("#5a4a50"),
       {{"emberkin", Body::kFlame, Crest::kHorns, Hex("#ff7a3a"), Hex("#ffd23a")},
        {"lavaworm", Body::kSerpent, Crest::kSpikes, Hex("#b8483a"), Hex("#ffb13a")},
        {"soothawk", Body::kBird, Crest::kEars, Hex("#4a3f56"), Hex("#ff7a3a"), true, Hex("#ff5a2a")}},
       Shot::kFireball,
       Hex("#ff5a2a")},
      {6,
       "glimmer",
       Hex("#4f557a"),
       Mark::kFleck,
       Hex("#6a5aa8"),
       Hex("#2f2750"),
       Hex("#3a3266"),
       "M200 170 L220 110 L240 170 Z M260 170 L290 80 L320 170 Z M330 170 L350 120 L370 170 Z",
       {{"crystals", Prop::kCrystal}, {"glowcaps", Prop::kMushroom}, {"stalagmite", Prop::kStalagmite}},
       Hex("#6a6aa0"),
       {{"gemcrawler", Body::kBeetle, Crest::kCrystals, Hex("#6a5ab8"), Hex("#35c8f0")},
        {"glowjelly", Body::kJelly, Crest::kAntennae, Hex("#9b7fe0"), Hex("#ff8ad0"), true, Hex("#ff4fa0")},
        {"quartzhulk", Body::kGolem, Crest::kCrystals, Hex("#7a86b8"), Hex("#35c8f0")}},
       Shot::kShard,
       Hex("#ff4fa0")},
      {7,
       "quay",
       Hex("#c7b892"),
       Mark::kShell,
       Hex("#bfe6ff"),
       Hex("#6ab0e0"),
       Hex("#4a80b0"),
       "M180 170 V120 H200 V100 H214 V120 H240 V170 Z M380 170 L400 70 L408 70 L420 170 Z",
       {{"anchor", Prop::kAnchor}, {"coral", Prop::kCoral}, {"barrel", Prop::kBarrel}, {"mooring", Prop::kPost}},
       Hex("#9a7a5a"),
       {{"shellcrab", Body::kBeetle, Crest::kShell, Hex("#e06a4a"), Hex("#f2d0a0")},
        {"tidejelly", Body::kJelly, Crest::kFin, Hex("#6ac8d8"), Hex("#3f7fe0")},
        {"gullgunner", Body::kBird, Crest::kNone, Hex("#f0f0f6"), Hex("#9aa8c8"), true, Hex("#ff9a3a")}},
       Shot::kPellet,
       Hex("#ff9a3a")},
      {8,
       "keep",
       Hex("#8a8796"),
       Mark::kFlagstone,
       Hex("#d8c8e8"),
       Hex("#8a7aa8"),
       Hex("#5a5070"),
       "M200 170 V90 L214 70 L228 90 V170 Z M228 170 V110 H330 V170 Z M330 170 V80 L346 56 L362 80 V170 Z",
       {{"tombstone", Prop::kTombstone},
        {"brokenpillar", Prop::kPillar},
        {"torch", Prop::kBrazier},
        {"rubble", Prop::kStone}},
       Hex("#8a8a9a"),
       {{"hollowmail", Body::kCube, Crest::kHelm, Hex("#9aa6c9"), Hex("#d9453d")},
        {"wailshade", Body::kGhost, Crest::kNone, Hex("#d8d0f0"), Hex("#9b4fd6")},
        {"wardeneye", Body::kOrb, Crest::kHorns, Hex("#6a4a8a"), Hex("#d9453d"), true, Hex("#e8364a")}},
       Shot::kBolt,
       Hex("#e8364a")},
      {9,
       "grove",
       Hex("#4d6b5c"),
       Mark::kMoss,
       Hex("#7a9ac0"),
       Hex("#2f4a5a"),
       Hex("#2a3f4a"),
       "M180 170 Q190 120 230 110 Q200 90 240 70 Q280 90 250 110 Q290 120 300 170 Z",
       {{"lanternmoss", Prop::kLantern}, {"bigcaps", Prop::kMushroom}, {"mossroot", Prop::kDeadTree}},
       Hex("#4a6a5a"),
       {{"lampwitch", Body::kBean, Crest::kHat, Hex("#8a6ad0"), Hex("#3a2a5a"), true, Hex("#ffb347")},
        {"dustmoth", Body::kBird, Crest::kAntennae, Hex("#c8b0e0"), Hex("#ffd23a")},
        {"rootcrawler", Body::kBeetle, Crest::kLeaf, Hex("#6a5a3a"), Hex("#5aa45a")}},
       Shot::kSpore,
       Hex("#ffb347")},
      {10,
       "rim",
       Hex("#4a4470"),
       Mark::kStar,
       Hex("#3a2a6a"),
       Hex("#1e1838"),
       Hex("#2a2450"),
       "M160 170 L200 120 L230 140 L280 90 L330 130 L360 110 L420 170 Z",
       {{"starstone", Prop::kCrystal}, {"meteorite", Prop::kStone}, {"skyobelisk", Prop::kObelisk}},
       Hex("#6a5aa0"),
       {{"voidwatcher", Body::kComet, Crest::kSpikes, Hex("#3a3266"), Hex("#ff5e7a"), true, Hex("#ff5e7a")},
        {"starshade", Body::kGhost, Crest::kHorns, Hex("#5a4aa0"), Hex("#ffd23a")},
        {"cometcoil", Body::kSerpent, Crest::kHorns, Hex("#35a8d0"), Hex("#fff07a")}},
       Shot::kStar,
       Hex("#ff5e7a")},
  };
}

// Ground: a flat field, a few soft patches a shade either side of it and small marks, none touching
// the edge, so tiles repeat without seams and never compete with the actors.
void GroundMark(Svg& s, Mark m, Colour g, double x, double y, double size) {
  const Paint dark = Paint::Line(g.Shade(0.16), 3), light = Paint::Line(g.Light(0.14), 3);
  switch (m) {
    case Mark::kRipple: s.Ellipse(x, y, size * 1.6, size * 0.6, dark); break;
    case Mark::kDune:
      // The control point is 0.8 of the size up, and a quadratic curve rises half as far. With
      // size 10 the arc runs from x - 15 to x + 15 and is 4 high.
      s.Path(
          fmt::format("M{:.1f} {:.1f} q{:.1f} -{:.1f} {:.1f} 0", x - size * 1.5, y, size * 1.5, size * 0.8, size * 3),
          dark);
      break;
    case Mark::kSnow: s.Circle(x, y, size * 0.35, Paint::Flat(g.Light(0.35))); break;
    case Mark::kCrack:
      // This mark reaches furthest from its start: 2.4 sizes across and 1.8 down. From (228, 228)
      // with size 10 it ends at (252, 246), just inside the tile, so longer steps would need a
      // smaller range in Ground().
      s.Path(fmt::format("M{:.1f} {:.1f} l{:.1f} {:.1f} l{:.1f} {:.1f} l{:.1f} {:.1f}", x, y, size, size * 0.5,
                         size * 0.4, size, size, size * 0.3),
             Paint::Line(g.Mix(Hex("#c86a4a"), 0.3), 3));
      break;
    case Mark::kFleck:
      // A diamond drawn clockwise from its top. With size 10 it is 6 wide and 12 tall. The minus
      // signs are literal, so the size must stay positive.
      s.Path(fmt::format("M{0:.1f} {1:.1f} l{2:.1f} {3:.1f} l-{2:.1f} {3:.1f} l-{2:.1f} -{3:.1f} Z", x, y, size * 0.3,
                         size * 0.6),
             Paint::Flat(g.Mix(ink::kGem, 0.3)));
      break;
    case Mark::kShell:
      // The radius is half the distance between the ends, which makes the arc an exact half
      // circle, closed by a flat base.
      s.Path(fmt::format("M{0:.1f} {1:.1f} a{2:.1f} {2:.1f} 0 0 1 {3:.1f} 0 Z", x, y, size * 0.5, size),
             Paint::Flat(g.Light(0.25)));
      break;
    // The widest mark, 4 sizes across. At x 28 with size 10 it starts at 8, and at x 228 it ends
    // at 248.
    case Mark::kFlagstone: s.Rect(x - size * 2, y - size, size * 4, size * 2.4, 4, dark); break;
    case Mark::kMoss: s.Circle(x, y, size * 0.5, Paint::Flat(g.Mix(Hex("#8ad07a"), 0.2))); break;
    case Mark::kStar:
      // Two strokes, each 0.8 of the size long and starting 0.4 before the centre, so they cross
      // at (x, y).
      s.Path(fmt::format("M{0:.1f} {1:.1f} v{2:.1f} M{3:.1f} {4:.1f} h{2:.1f}", x, y - size * 0.4, size * 0.8,
                         x - size * 0.4, y),
             Paint::Line(g.Light(0.3), 2));
      break;
    // The two leaves have fixed lengths, so size has no effect on this mark.
    case Mark::kClover: s.Path(fmt::format("M{0:.1f} {1:.1f} l3 -8 M{0:.1f} {1:.1f} l-3 -7", x, y), light); break;
  }
}

// The patches come first and the marks lie over them. The patches differ from the field by only
// 0.07 either way, to keep the tile quiet. The widest has a half-width under 44 around a centre
// from 50 to 206, so it stays between 6 and 250.
Svg Ground(Colour g, Mark m, unsigned seed) {
  Svg s(256, 256);
  s.Rect(0, 0, 256, 256, 0, Paint::Flat(g));
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 3; ++i) {
    s.Ellipse(50 + u(rng) * 156, 50 + u(rng) * 156, 26 + u(rng) * 18, 14 + u(rng) * 10, Paint::Flat(g.Light(0.07)));
  }
  for (int i = 0; i < 2; ++i) {
    s.Ellipse(50 + u(rng) * 156, 50 + u(rng) * 156, 22 + u(rng) * 14, 10 + u(rng) * 6, Paint::Flat(g.Shade(0.07)));
  }
  for (int i = 0; i < 9; ++i) GroundMark(s, m, g, 28 + u(rng) * 200, 28 + u(rng) * 200, 6 + u(rng) * 4);
  return s;
}

// Props: one object each, tinted to its stage.
Svg DrawProp(Prop p, Colour t) {
  Svg s(128, 128);
  switch (p) {
    case Prop::kReeds:
      s.Shadow(64, 114, 36, 6);
      // The first entry fixes the type for the rest, so its numbers need their decimal points: as
      // whole numbers they would make h / 2 drop its remainder.
      for (auto [x, h] : {std::pair{44.0, 70.0}, {58.0, 92.0}, {72.0, 80.0}, {86.0, 62.0}}) {
        s.Path(fmt::format("M{} 112 Q{} {} {} {}", x, x - 4, 112 - h / 2, x + 4, 112 - h), Paint::Line(ink::kInk, 9));
        s.Path(fmt::format("M{} 112 Q{} {} {} {}", x, x - 4, 112 - h / 2, x + 4, 112 - h), Paint::Line(t, 4));
        // Only the reeds 92 and 80 high get a head. It starts at 0.9 of the height, so on the
        // tallest the tip at y 20 stands clear of the head, whose top is at 29.2.
        if (h > 75) s.Rect(x - 2, 112 - h * 0.9, 10, 20, 5, Ink(Hex("#8a5a3a")));
      }
      break;
    case Prop::kStone:
      s.Shadow(64, 106, 44, 8);
      s.Path("M18 102 Q12 74 34 58 Q52 38 80 44 Q110 52 112 82 Q114 102 94 106 Q56 112 18 102 Z", Ink(t));
      s.Path("M20 96 Q60 106 112 92 Q110 104 94 106 Q56 112 18 102 Z", Paint::Flat(t.Shade()));
      s.Path("M40 62 Q54 48 72 50", Paint::Line(t.Light(0.45), 5));
      s.Path("M74 66 L84 78 L80 90", Paint::Line(t.Shade(0.35), 4));
      break;
    case Prop::kCrystal:
      s.Shadow(64, 112, 40, 7);
      // Here w is half the width, so the middle crystal spans 44 to 80. It overlaps both
      // neighbours and comes last to stand in front of them.
      for (auto [x, top, w] : {std::tuple{40.0, 52.0, 14.0}, {84.0, 44.0, 14.0}, {62.0, 14.0, 18.0}}) {
        s.Path(fmt::format("M{} 110 L{} {} L{} {} L{} {} L{} 110 Z", x - w, x - w, top + 20, x, top, x + w, top + 20,
                           x + w),
               Ink(t.Light(0.2)));
        // The shade covers the half to the right of x and follows the same shoulder, 20 below the
        // tip; a change to the outline must be repeated here.
        s.Path(fmt::format("M{} 110 V{} L{} {} V110 Z", x, top, x + w, top + 20, x + w), Paint::Flat(t.Shade()));
        s.Path(fmt::format("M{} 104 V{}", x - w / 2, top + 24), Paint::Line(ink::kWhite, 3, 0.7));
      }
      break;
    case Prop::kDeadTree:
      s.Shadow(64, 114, 34, 7);
      s.Path(
          "M54 114 Q58 80 52 56 Q36 44 24 20 Q42 36 54 44 Q56 28 50 10 Q66 26 64 48 Q76 36 96 30 Q80 46 70 60 "
          "Q68 86 76 114 Z",
          Ink(t.Mix(Hex("#6a4a3a"), 0.6)));
      // Uses the same mix as the trunk above. With a different one the strip would no longer be a
      // shade of the bark.
      s.Path("M66 62 Q64 88 70 112 H76 Q68 86 70 60 Z", Paint::Flat(t.Mix(Hex("#6a4a3a"), 0.6).Shade()));
      break;
    case Prop::kCactus: {
      const Colour g = Hex("#5aa45a");
      s.Shadow(64, 114, 30, 6);
      // The arms end at x 52 and 76, inside the body that is drawn next from 48 to 80, so their
      // cut ends are hidden and the joints carry no gap.
      s.Path("M30 70 V50 Q30 42 38 42 Q46 42 46 50 V66 H52 M98 60 V40 Q98 32 90 32 Q82 32 82 40 V60 H76",
             Paint::Line(ink::kInk, 20));
      s.Path("M30 70 V50 Q30 42 38 42 Q46 42 46 50 V66 H52 M98 60 V40 Q98 32 90 32 Q82 32 82 40 V60 H76",
             Paint::Line(g, 12));
      s.Rect(48, 16, 32, 98, 16, Ink(g));
      s.Path("M70 20 Q80 24 80 32 V112 H70 Z", Paint::Flat(g.Shade()));
      s.Path("M58 28 V100", Paint::Line(g.Light(0.4), 4));
      s.Circle(64, 16, 7, Paint::Inked(Hex("#f29aa8"), 3));
      break;
    }
    case Prop::kIceSpike:
      s.Shadow(64, 112, 38, 7);
      s.Path("M24 110 L40 40 L56 110 Z M50 110 L70 10 L92 110 Z M84 110 L96 60 L108 110 Z", Ink(Hex("#bfe8ff")));
      s.Path("M70 10 L92 110 H76 Z M40 40 L56 110 H48 Z", Paint::Flat(Hex("#8ac0e8")));
      s.Path("M62 96 L68 40", Paint::Line(ink::kWhite, 4));
      break;
    case Prop::kBones:
      s.Shadow(64, 104, 44, 7);
      s.Path("M20 92 Q40 70 64 60 Q88 50 108 56", Paint::Line(ink::kInk, 14));
      s.Path("M20 92 Q40 70 64 60 Q88 50 108 56", Paint::Line(ink::kPaper, 6));
      for (double x : {40.0, 58.0, 76.0, 94.0}) {
        // Lifts each rib by 0.45 for every unit to the right, following the climb of the spine: y
        // is 83 at x 40 and 58.7 at x 94.
        double y = 92 - (x - 20) * 0.45;
        s.Path(fmt::format("M{} {} q-6 22 6 34", x, y - 4), Paint::Line(ink::kInk, 10));
        s.Path(fmt::format("M{} {} q-6 22 6 34", x, y - 4), Paint::Line(ink::kPaper, 4));
      }
      s.Path("M8 92 Q8 74 24 74 Q38 76 36 90 Q34 104 20 104 Q8 102 8 92 Z", Ink(ink::kPaper));
      s.Circle(20, 88, 4, Paint::Flat(ink::kInk));
      break;
    case Prop::kPillar:
      s.Shadow(64, 116, 34, 7);
      s.Rect(32, 104, 64, 12, 3, Ink(t.Shade(0.1)));
      s.Path("M40 104 V30 L52 24 L60 32 L72 20 L88 30 V104 Z", Ink(t));
      s.Path("M74 28 L88 30 V104 H74 Z", Paint::Flat(t.Shade()));
      s.Path("M52 40 V96 M64 40 V96", Paint::Line(t.Shade(0.3), 3));
      s.Path("M46 40 V96", Paint::Line(t.Light(0.4), 4));
      break;
    case Prop::kMushroom:
      s.Shadow(64, 114, 40, 7);
      for (auto [x, y, r] : {std::tuple{40.0, 80.0, 18.0}, {76.0, 60.0, 28.0}}) {
        // The stem runs from y down to 112, and the cap drawn next reaches 4 below y, so it hides
        // the stem's top. For the larger one the stem starts at 60 and the cap's edge is at 64.
        s.Rect(x - r * 0.35, y, r * 0.7, 112 - y, 4, Ink(ink::kPaper));
        s.Path(fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", x - r, y + 4, x - r, y - r, x, y - r, x + r, y - r,
                           x + r, y + 4),
               Ink(t.Mix(Hex("#e06a8a"), 0.5)));
        s.Circle(x - r * 0.4, y - r * 0.4, r * 0.18, Paint::Flat(ink::kPaper));
        s.Circle(x + r * 0.4, y - r * 0.2, r * 0.14, Paint::Flat(ink::kPaper));
      }
      break;
    case Prop::kBarrel:
      s.Shadow(64, 114, 34, 7);
      s.Path("M34 22 Q28 64 34 108 H94 Q100 64 94 22 Z", Ink(Hex("#a86a3a")));
      s.Path("M80 22 H94 Q100 64 94 108 H82 Q86 64 80 22 Z", Paint::Flat(Hex("#a86a3a").Shade()));
      s.Path("M31 44 H97 M31 86 H97", Paint::Line(ink::kInk, 8));
      s.Path("M31 44 H97 M31 86 H97", Paint::Line(ink::kSteel, 3));
      // The lid comes last and covers the straight top edge of the staves at y 22.
      s.Ellipse(64, 22, 30, 6, Ink(Hex("#d8a46a")));
      break;
    case Prop::kAnchor:
      s.Shadow(64, 114, 40, 6);
      // Shank, arms and stock share one path, so all the ink is down before any of the steel.
      // Drawn one by one, the ink of a later part would cut across an earlier one.
      s.Path("M64 20 V104 M24 76 Q30 106 64 106 Q98 106 104 76 M40 38 H88", Paint::Line(ink::kInk, 16));
      s.Path("M64 20 V104 M24 76 Q30 106 64 106 Q98 106 104 76 M40 38 H88", Paint::Line(Hex("#7a86a8"), 8));
      s.Circle(64, 16, 10, Paint::Line(ink::kInk, 12));
      s.Circle(64, 16, 10, Paint::Line(Hex("#7a86a8"), 5));
      s.Path("M14 82 L26 70 L34 84 Z M114 82 L102 70 L94 84 Z", Ink(Hex("#7a86a8")));
      break;
    case Prop::kCoral: {
      const Colour c = Hex("#f27a7a");
      s.Shadow(64, 112, 36, 6);
      // Both passes draw this one string, so the outline and the filling cannot drift apart.
      const char* d = "M64 110 V60 Q64 40 50 30 M64 76 Q84 70 86 44 M64 90 Q40 86 36 60 M86 60 Q96 56 98 40";
      s.Path(d, Paint::Line(ink::kInk, 18));
      s.Path(d, Paint::Line(c, 10));
      s.Path("M60 100 V64", Paint::Line(c.Light(0.4), 3));
      break;
    }
    case Prop::kLantern: {
      const Colour glow = Hex("#ffd88a");
      s.Shadow(64, 116, 26, 5);
      s.Path("M64 116 V40 Q64 20 84 18", Paint::Line(ink::kInk, 10));
      s.Path("M64 116 V40 Q64 20 84 18", Paint::Line(t.Mix(Hex("#6a5a3a"), 0.5), 4));
      // The glow lies under the lamp, so the lamp's own colour stays clear and only the ring
      // around it shows.
      s.Circle(86, 40, 22, Paint{s.Radial(86, 40, 22, glow, glow, 0.6, 0)});
      s.Path("M76 26 H96 L100 50 Q86 58 72 50 Z", Ink(glow));
      s.Path("M76 26 H96 L92 20 H80 Z", Ink(t.Shade(0.2)));
      s.Path("M52 80 Q40 70 34 78 Q44 90 52 80 Z", Ink(Hex("#5aa45a")));
      break;
    }
    case Prop::kBrazier: {
      const Colour fire = Hex("#ff8a2a");
      s.Shadow(64, 116, 30, 6);
      s.Path("M44 116 L56 76 M84 116 L72 76", Paint::Line(ink::kInk, 10));
      s.Path("M44 116 L56 76 M84 116 L72 76", Paint::Line(t.Shade(0.1), 4));
      s.Path("M64 8 Q80 30 82 44 Q94 34 92 24 Q104 44 96 60 H32 Q24 44 36 30 Q38 42 46 44 Q46 24 64 8 Z", Ink(fire));
      s.Path("M64 32 Q74 46 72 60 H56 Q52 46 64 32 Z", Paint::Flat(Hex("#fff07a")));
      // The bowl starts at y 58 and the flames end at 60, so it covers their flat base as well as
      // the tops of the legs. It has to be drawn after both.
      s.Path("M28 58 H100 Q96 80 64 82 Q32 80 28 58 Z", Ink(t));
      s.Path("M30 66 H98 Q94 80 64 82 Q34 80 30 66 Z", Paint::Flat(t.Shade()));
      break;
    }
    case Prop::kTombstone:
      s.Shadow(64, 114, 36, 6);
      s.Path("M34 112 V48 Q34 20 64 20 Q94 20 94 48 V112 Z", Ink(t));
      s.Path("M80 24 Q94 32 94 48 V112 H80 Z", Paint::Flat(t.Shade()));
      s.Path("M64 40 V76 M52 52 H76", Paint::Line(t.Shade(0.4), 6));
      // The strip of grass is drawn last, over the stone's lower edge at y 112, so the stone seems
      // to stand in it.
      s.Path("M26 112 H102", Paint::Line(ink::kInk, 10));
      s.Path("M26 112 H102", Paint::Line(Hex("#5aa45a"), 4));
      break;
    case Prop::kObelisk:
      s.Shadow(64, 118, 30, 6);
      s.Rect(38, 104, 52, 14, 3, Ink(t.Shade(0.1)));
      s.Path("M46 104 L52 26 L64 8 L76 26 L82 104 Z", Ink(t.Light(0.1)));
      s.Path("M64 8 L76 26 L82 104 H66 Z", Paint::Flat(t.Shade()));
      s.Path("M58 44 h10 M56 60 l12 8 M58 80 h8", Paint::Line(ink::kGem.Mix(t, 0.4), 4));
      break;
    case Prop::kLilypads: {
      const Colour water = Hex("#4f7a78"), pad = Hex("#5aa45a");
      s.Ellipse(64, 80, 58, 30, Paint::Flat(water, 0.8));
      s.Ellipse(64, 80, 58, 30, Paint::Line(water.Shade(0.2), 3));
      for (auto [x, y, r] : {std::tuple{40.0, 76.0, 16.0}, {80.0, 70.0, 20.0}, {66.0, 94.0, 12.0}}) {
        s.Circle(x, y, r, Ink(pad));
        // Cuts the notch by painting a wedge of the water colour over the pad. It runs 2 past the
        // rim to break the outline too: the pad with radius 20 at x 80 gets a wedge from its
        // centre to x 102.
        s.Path(fmt::format("M{} {} L{} {} L{} {} Z", x, y, x + r + 2, y - r * 0.3, x + r + 2, y + r * 0.3),
               Paint::Flat(water));
        s.Path(fmt::format("M{} {} Q{} {} {} {}", x - r * 0.6, y - r * 0.2, x - r * 0.4, y - r * 0.6, x, y - r * 0.7),
               Paint::Line(pad.Light(0.4), 3));
      }
      s.Circle(80, 66, 7, Paint::Inked(Hex("#f29aa8"), 3));
      break;
    }
    case Prop::kStalagmite:
      s.Shadow(64, 114, 36, 6);
      s.Path("M26 112 L40 56 L50 112 Z M44 112 L62 12 L82 112 Z M76 112 L92 50 L104 112 Z", Ink(t.Light(0.1)));
      s.Path("M62 12 L82 112 H68 Z M92 50 L104 112 H96 Z", Paint::Flat(t.Shade()));
      s.Path("M56 96 L62 40", Paint::Line(ink::kGem, 3, 0.7));
      break;
    case Prop::kBasalt:
      s.Shadow(64, 116, 42, 7);
      // Here w is the full width, unlike in the crystals: the middle column spans 49 to 75. The
      // columns stand apart, with 4 between neighbours.
      for (auto [x, top, w] : {std::tuple{34.0, 60.0, 22.0}, {90.0, 50.0, 22.0}, {62.0, 24.0, 26.0}}) {
        s.Path(fmt::format("M{} 114 V{} L{} {} L{} {} V114 Z", x - w / 2, top + 6, x, top, x + w / 2, top + 6), Ink(t));
        s.Path(fmt::format("M{} 114 V{} L{} {} V114 Z", x, top, x + w / 2, top + 6, x + w / 2), Paint::Flat(t.Shade()));
        s.Path(fmt::format("M{} {} L{} {}", x - w / 2 + 2, top + 8, x, top + 2), Paint::Line(Hex("#ff8a2a"), 3, 0.6));
      }
      break;
    case Prop::kPost: {
      s.Shadow(64, 116, 26, 6);
      s.Rect(50, 20, 28, 96, 8, Ink(Wood()));
      s.Path("M68 22 Q78 24 78 32 V112 H68 Z", Paint::Flat(Wood().Shade()));
      s.Ellipse(64, 20, 14, 5, Ink(Wood().Light(0.3)));
      s.Path("M46 52 Q64 62 82 52 M46 62 Q64 72 82 62", Paint::Line(ink::kInk, 8));
      s.Path("M46 52 Q64 62 82 52 M46 62 Q64 72 82 62", Paint::Line(Hex("#e8d4a0"), 4));
      // The loose end starts at the right of the turns and is drawn after them, so it hangs in
      // front.
      s.Path("M82 58 Q100 80 96 110", Paint::Line(ink::kInk, 8));
      s.Path("M82 58 Q100 80 96 110", Paint::Line(Hex("#e8d4a0"), 4));
      break;
    }
    case Prop::kSnowPine: {
      const Colour g = Hex("#3f7f6a");
      s.Shadow(64, 116, 34, 6);
      s.Rect(58, 94, 12, 22, 3, Ink(Hex("#8a5a3a")));
      s.Path("M64 8 L96 52 H82 L108 96 H20 L46 52 H32 Z", Ink(g));
      s.Path("M64 8 L96 52 H82 L108 96 H64 Z", Paint::Flat(g.Shade()));
      // The snow goes over the shaded right half, so both caps stay white all the way across.
      s.Path("M64 8 L80 30 Q64 36 48 30 Z M46 52 Q64 62 82 52 L86 60 Q64 70 42 60 Z", Paint::Flat(ink::kWhite));
      break;
    }
  }
  return s;
}

// What each stage's shooters fire: warm, so it reads as harm, and pointing along +x.
Svg Bullet(Shot shot, Colour c) {
  Svg s(48, 48);
  s.Circle(24, 24, 22, Paint{s.Radial(24, 24, 22, c, c, 0.55, 0)});
  switch (shot) {
    case Shot::kDrop:
      s.Path("M40 24 Q30 12 16 14 Q6 18 6 24 Q6 30 16 34 Q30 36 40 24 Z", Paint::Inked(c, 3));
      s.Circle(14, 22, 3, Paint::Flat(ink::kPaper));
      break;
    case Shot::kDart:
      s.Path("M44 24 L20 16 L6 24 L20 32 Z", Paint::Inked(c, 3));
      s.Path("M20 16 L6 10 M20 32 L6 38", Paint::Line(c.Shade(0.2), 3));
      break;
    case Shot::kShard:
      s.Path("M44 24 L26 12 L8 24 L26 36 Z", Paint::Inked(c, 3));
      s.Path("M44 24 L26 12 L26 24 Z", Paint::Flat(c.Light(0.5)));
      break;
    case Shot::kFireball:
      // The round head faces right, and the two points trailing to x 2 form the tail.
      s.Path("M36 24 Q36 12 24 12 Q14 14 2 10 Q10 18 6 24 Q10 30 2 38 Q14 34 24 36 Q36 36 36 24 Z", Paint::Inked(c, 3));
      s.Circle(26, 24, 7, Paint::Flat(Hex("#fff07a")));
      break;
    case Shot::kPellet:
      s.Circle(24, 24, 12, Paint::Inked(c, 3));
      s.Circle(24, 24, 6, Paint::Flat(c.Light(0.5)));
      break;
    case Shot::kBolt:
      s.Rect(4, 18, 40, 12, 6, Paint::Inked(c, 3));
      s.Path("M10 24 H38", Paint::Line(ink::kPaper, 3));
      break;
    case Shot::kSpore:
      // The largest spore leads at x 28 and the smaller ones trail behind it, which gives the
      // cloud its direction.
      for (auto [x, y, r] : {std::tuple{28.0, 24.0, 9.0}, {16.0, 18.0, 5.0}, {14.0, 31.0, 4.0}}) {
        s.Circle(x, y, r, Paint::Inked(c, 3));
      }
      break;
    case Shot::kStar: {
      std::string d;
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart take radius 16 and 7 in turn, which makes five points.
        // Corner 0 lies at (40, 24), so one point faces forward; corner 1 lies at about (29.7,
        // 28.1).
        double a = i * M_PI / 5, r = i % 2 == 0 ? 16 : 7;
        d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", 24 + r * std::cos(a), 24 + r * std::sin(a));
      }
      s.Path(d + "Z", Paint::Inked(c, 3));
      break;
    }
  }
  return s;
}

// Paints from back to front: sky, sun, far hills, landmark, near hills, figures and frame. The
// stage supplies the colours, the landmark and the figures, while the hills keep one shape, so
// each landmark has to fit them.
Svg Banner(const Stage& st) {
  Svg s(512, 256);
  s.Rect(0, 0, 512, 256, 0, Paint{s.Vertical(0, 190, st.skyTop, st.skyBottom)});
  s.Circle(110, 70, 30, Paint::Flat(st.skyTop.Light(0.5), 0.8));
  s.Path("M0 180 Q120 140 250 166 Q380 136 512 160 V256 H0 Z", Paint::Flat(st.far));
  s.Path(st.landmark, Paint::Flat(st.far.Shade(0.2)));
  s.Path("M0 200 Q140 170 280 194 Q400 176 512 190 V256 H0 Z", Paint::Flat(st.ground));
  s.Path("M0 236 Q180 210 360 232 Q440 224 512 228 V256 H0 Z", Paint::Flat(st.ground.Shade(0.12)));
  // The second prop goes first and at half size, so it reads as further away. A 128 square here
  // covers x 196 to 260.
  s.Embed(DrawProp(st.props[1].second, st.propTint), "translate(196 112) scale(0.5)");
  s.Embed(DrawProp(st.props[0].second, st.propTint), "translate(6 126) scale(0.9)");
  s.Embed(CreatureFigure(st.creatures[1], true), "translate(330 112) scale(0.65)");
  s.Embed(CreatureFigure(st.creatures[0], false), "translate(250 146) scale(0.75)");
  s.Embed(CreatureFigure(st.creatures[2], false), "translate(402 144) scale(0.78)");
  // The remainder keeps the number from 0 to 59. Stage 2 gives 14, stage 9 gives 63 and so 3, and
  // stage 10 gives 10; stages 2 to 10 all get different numbers. The negative x scale mirrors the
  // figure to the left of x 210.
  s.Embed(HeroFigure(st.number * 7 % 60, true), "translate(210 140) scale(-0.9 0.9)");
  s.Rect(2, 2, 508, 252, 0, Paint::Line(ink::kInk, 4));
  return s;
}

}  // namespace

void AddStages(AssetSet& set) {
  // The loop keeps the returned table alive until it ends, so st and the references taken from it
  // stay valid throughout.
  for (const Stage& st : Stages()) {
    const std::string folder = fmt::format("stage{}", st.number);
    // The two formulas give every tile its own seed: stage 2 gets 62 and 119, stage 10 gets 310
    // and 575, and no value occurs twice in stages 2 to 10.
    set.Add(folder, fmt::format("ground_{}_a", st.key), Ground(st.ground, st.mark, st.number * 31));
    set.Add(folder, fmt::format("ground_{}_b", st.key), Ground(st.ground, st.mark, st.number * 57 + 5));
    for (const auto& [name, prop] : st.props)
      set.Add(folder, fmt::format("prop_{}", name), DrawProp(prop, st.propTint));
    set.Add(folder, fmt::format("stage_banner_{}", st.number), Banner(st));
    // All stages put their creatures in one folder and the names carry no stage number, so a
    // creature's name must be unique across the whole table. Each yields two pictures, at rest and
    // in step.
    for (const Creature& c : st.creatures) {
      set.Add("enemies", "enemy_" + c.name, CreatureFigure(c, false));
      set.Add("enemies", "enemy_" + c.name + "_step", CreatureFigure(c, true));
    }
    // Bullets share a folder as well and are told apart by the key; stage 2 yields
    // fx_enemy_bullet_mire.
    set.Add("effects", fmt::format("fx_enemy_bullet_{}", st.key), Bullet(st.shot, st.shotColour));
  }
  // The endless map: a softer, greyer meadow, so that hours on it do not tire the eye.
  const Colour endless = Hex("#7d9a78");
  // The endless and pasture tiles differ from each other in colour and seed but share the clover
  // mark. Their seeds are clear of those the numbered stages work out above.
  set.Add("infinite", "ground_endless_a", Ground(endless, Mark::kClover, 401));
  set.Add("infinite", "ground_endless_b", Ground(endless, Mark::kClover, 733));
  // The cow pasture: a lusher, yellower green than any stage.
  const Colour pasture = Hex("#8fb35a");
  set.Add("cow", "ground_pasture_a", Ground(pasture, Mark::kClover, 907));
  set.Add("cow", "ground_pasture_b", Ground(pasture, Mark::kClover, 1213));
  // Its banner gathers creatures of every stage on one field under a sky that does not end.
  const std::vector<Stage> all = Stages();
  // Serves only as input for Banner() and never passes through the loop above, so it adds no
  // tiles, props or creatures of its own. Its number 11 picks hero 77 % 60 = 17. The creatures are
  // copied from stages 3, 7 and 10, at indices 1, 5 and 8; adding a stage at the front of the
  // table would shift these picks.
  Stage field{11,
              "endless",
              endless,
              Mark::kClover,
              Hex("#9ad0ff"),
              Hex("#ffd8a8"),
              Hex("#8aa08a"),
              "M150 170 L170 140 L190 170 Z M300 170 L320 130 L340 170 Z M420 170 L436 146 L452 170 Z",
              {{"stone", Prop::kStone}, {"toadstools", Prop::kMushroom}},
              Hex("#9a9aa8"),
              {all[1].creatures[0], all[5].creatures[2], all[8].creatures[1]},
              Shot::kDrop,
              endless};
  set.Add("infinite", "stage_banner_endless", Banner(field));
}

}  // namespace artgen
