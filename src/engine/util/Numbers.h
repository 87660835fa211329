#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Float truncation towards zero, as the game's integer casts do.
int Truncate(float value);
/// Rounds halves to even, as the game's rounding does.
int RoundHalfEven(float value);
/// Locale-free text of a float at 7 significant digits: 0.15f * 100 reads "15", 2.5f reads "2.5".
std::string FloatText(float value);
/// Splits on a separator and keeps empty parts: "a||b" gives "a", "", "b"; "" gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
/// Parses an integer, or gives the fallback for anything that isn't one whole integer.
int ParseInt(std::string_view text, int fallback = 0);
/// Parses a float locale-free, or gives the fallback.
float ParseFloat(std::string_view text, float fallback = 0);

}  // namespace ember
