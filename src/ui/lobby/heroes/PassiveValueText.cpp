/*
 * Turns passive totals into panel text and recognises the value that means no number.
 */
#include "ui/lobby/heroes/PassiveValueText.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/util/Numbers.h"

namespace ember {

namespace {
constexpr float kNearWhole = 0.001f;
}

std::string PassiveValueText(float value, bool isPercent) {
  const float v = isPercent ? value * 100 : value;
  const float whole = std::nearbyint(v);
  // Near-whole first: cutting 4.9999995 to two places would make it 4.99.
  if (std::fabs(v - whole) < kNearWhole) return FloatText(whole == 0 ? 0.0f : whole);
  // 0.12345 as a percent is 12.345, so floor(1234.5) / 100 gives 12.34; a negative value is cut
  // downwards.
  const float cut = std::floor(v * 100) / 100;
  return fmt::format("{:.2f}", cut);
}

bool IsNoPassiveValue(float value) { return FloatText(value) == "99999"; }

}  // namespace ember
