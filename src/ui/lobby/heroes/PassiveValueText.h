#pragma once

#include <optional>
#include <string>

namespace ember {

/// How the stat panels write a passive's total: percent rows times 100, whole numbers plain, the rest cut
/// (not rounded) to two decimals. A sum of float fractions that lands a hair under a whole number reads as
/// that number, so five runes of 1 % show "5", not "4.99".
std::string PassiveValueText(float value, bool isPercent);

/// The stat sheets' mark for a passive that has no number: such a row keeps what it showed.
bool IsNoPassiveValue(float value);

}  // namespace ember
