#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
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

/// A recipe renders its effect's tones into the buffer.
using Recipe = std::function<void(Buffer&)>;
/// Renders each named recipe and levels it to the effects' common peak.
std::vector<Effect> Levelled(std::span<const std::pair<const char*, Recipe>> recipes);

}  // namespace soundgen
