// The quests' own effects: the chess board's colours changing over, the enemy gate sending a group down
// the lane, and a blow on something the team protects (the fairy, the castle, the forts and the walls).
#include "QuestEffects.h"

#include <functional>

namespace soundgen {

namespace {

constexpr double kEffectPeakDb = 6;

// A hiss that rises into a low flare, so the player hears which way the burning has moved.
void PlateSwap(Buffer& b) {
  Render(b, {.wave = Wave::kNoise, .length = 0.35, .volume = 0.5, .attack = 0.12, .decay = 0.12, .highpass = 1800});
  Render(b, {.wave = Wave::kSaw,
             .start = 0.08,
             .length = 0.3,
             .freq = 180,
             .freqEnd = 90,
             .volume = 0.35,
             .attack = 0.03,
             .decay = 0.1,
             .lowpass = 900,
             .crackle = 0.4});
}

// Two falling notes on a rough horn: more of them are coming.
void GateHorn(Buffer& b) {
  for (int i = 0; i < 2; ++i)
    Render(b, {.wave = Wave::kSaw,
               .start = i * 0.28,
               .length = 0.34,
               .freq = i ? 147.0 : 196.0,
               .freqEnd = i ? 138.0 : 185.0,
               .volume = 0.45,
               .attack = 0.04,
               .release = 0.1,
               .vibrato = 0.3,
               .vibratoRate = 6,
               .lowpass = 1400});
}

// A dull knock with a little grit: stone or timber taking a blow, softer than a hero's cry.
void KeepHit(Buffer& b) {
  Render(
      b,
      {.wave = Wave::kSine, .length = 0.16, .freq = 160, .freqEnd = 70, .volume = 0.8, .attack = 0.001, .decay = 0.05});
  Render(b, {.wave = Wave::kNoise, .length = 0.1, .volume = 0.3, .decay = 0.025, .lowpass = 1600});
}

}  // namespace

std::vector<Effect> MakeQuestEffects() {
  const std::pair<const char*, std::function<void(Buffer&)>> recipes[] = {
      {"quest_plate_swap", PlateSwap},
      {"quest_gate_horn", GateHorn},
      {"quest_keep_hit", KeepHit},
  };
  std::vector<Effect> effects;
  for (const auto& [name, recipe] : recipes) {
    Effect e{name, {}};
    recipe(e.samples);
    Normalise(e.samples, kEffectPeakDb);
    effects.push_back(std::move(e));
  }
  return effects;
}

}  // namespace soundgen
