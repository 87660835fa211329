#pragma once

#include <vector>

namespace ember {

/// Buffs a designer may tie to points of the stage clock. The stage formulas do not read them: the stage's
/// scaling comes from the server's inputs.
struct TimerBuff {
  struct Entry {
    float timerEventValue = 0;
    float attackBuff = 0;
    float hpBuff = 0;
  };
  std::vector<Entry> entries;
};

}  // namespace ember
