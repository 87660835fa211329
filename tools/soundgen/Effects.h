#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Effect {
  std::string name;
  Buffer samples;
};

/// Every sound effect of the game, each made from a short recipe of tones and peaking at -6 dBFS, so
/// that many at once leave the mixer headroom.
std::vector<Effect> MakeEffects();

}  // namespace soundgen
