#pragma once

#include <string>

#include "Svg.h"

namespace artgen {

/// A common enemy assembled from a body, something on its head and, for those that shoot, a warm
/// muzzle held out in front. Bodies and crests are few; each stage picks pairs that no other kind
/// shares, so every creature reads by its outline.
enum class Body {
  kBlob,
  kBean,
  kCube,
  kFlame,
  kBeetle,
  kSerpent,
  kShard,
  kBird,
  kJelly,
  kGolem,
  kOrb,
  kGhost,
  kFrog,
  kComet,
  kShaggy
};
enum class Crest { kNone, kHorns, kAntennae, kSpikes, kEars, kFin, kShell, kLeaf, kHat, kHelm, kCrystals, kTail };

struct Creature {
  std::string name;  // the art name is enemy_<name>
  Body body;
  Crest crest;
  Colour skin, accent;
  bool shooter = false;
  Colour shot = Colour::Hex("#ff7a3a");  // the glow at the muzzle, the colour of what it fires
};

Svg CreatureFigure(const Creature& c, bool step);

}  // namespace artgen
