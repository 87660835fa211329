#pragma once

#include <vector>

namespace ember::employ {

inline constexpr int kCards = 3;
inline constexpr int kGoldStart = 1900;
inline constexpr int kSecondCard = 4900;
inline constexpr int kLastCard = 12900;
/// The first draw of a set lets the cards settle before the highlight runs.
inline constexpr float kFirstDrawWait = 1.75f;

/// The waits of the roulette over `inPlay` cards that stops on the card at `wonIndex` among them: quick laps,
/// then slower, then slowest; step p lights card p mod inPlay, and the last step lights the won card.
inline std::vector<float> RouletteSteps(int inPlay, int wonIndex) {
  std::vector<float> steps;
  if (inPlay <= 0) return steps;
  steps.insert(steps.end(), size_t(wonIndex + 5 * inPlay), 0.1f);
  steps.insert(steps.end(), size_t(2 * inPlay), 0.3f);
  steps.insert(steps.end(), size_t(inPlay + 1), 0.5f);
  return steps;
}

}  // namespace ember::employ
