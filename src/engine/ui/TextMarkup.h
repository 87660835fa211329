#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace ember {

/// A stretch of text in one style.
struct TextRun {
  std::string text;
  std::optional<platform::Color> color;  ///< the label's own colour when empty
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// The small markup that game texts may carry: <color=#rrggbb> or <color=#rrggbbaa> ... </color>, and
/// <b> ... </b>. Tags nest. Anything else that looks like a tag, and a tag that does not parse, stays as
/// written, so a stray "<" never eats text. What a player typed is never parsed (see Plain).
class TextMarkup {
public:
  static std::vector<TextRun> Parse(std::string_view text);
  /// The text as one run, exactly as written.
  static std::vector<TextRun> Plain(std::string_view text);
  /// "#ff8000" or "#ff8000cc"; empty when malformed.
  static std::optional<platform::Color> ParseColor(std::string_view hex);
};

}  // namespace ember
