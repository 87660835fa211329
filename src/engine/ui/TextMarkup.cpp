/*
 * Splits marked-up text into runs of one style in a single pass. Plain characters gather in
 * `pending`; a recognised tag first flushes them under the style in force, then changes the bold
 * depth or the colour stack.
 */
#include "engine/ui/TextMarkup.h"

namespace ember {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<platform::Color> TextMarkup::ParseColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  // Alpha starts at 1 and is replaced only by the nine-character form. "#ff8000" gives 1, 128/255
  // and 0.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, channel = 0; i < hex.size(); i += 2, ++channel) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[channel] = float(high * 16 + low) / 255.0f;
  }
  return platform::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> TextMarkup::Plain(std::string_view text) {
  if (text.empty()) return {};
  return {TextRun{std::string(text), std::nullopt, false}};
}

std::vector<TextRun> TextMarkup::Parse(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<platform::Color> colors;
  int bold = 0;
  std::string pending;
  // Reads the current bold depth and innermost colour, so it has to run before a tag changes
  // either. Neighbours of equal style are merged: "a<b></b>b" yields the single run "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run{std::move(pending), std::nullopt, bold > 0};
    if (!colors.empty()) run.color = colors.back();
    if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold) {
      runs.back().text += run.text;
    } else {
      runs.push_back(std::move(run));
    }
    pending.clear();
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view tag = text.substr(at + 1, close - at - 1);
      bool known = true;
      if (tag == "b") {
        flush();
        ++bold;
      } else if (tag == "/b" && bold > 0) {
        flush();
        --bold;
      } else if (tag == "/color" && !colors.empty()) {
        flush();
        colors.pop_back();
      } else if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (auto color = ParseColor(value)) {
          flush();
          colors.push_back(*color);
        } else {
          known = false;
        }
      } else {
        known = false;
      }
      if (known) {
        at = close + 1;
        continue;
      }
    }
    // Only one character is taken from an unknown tag, so a real tag further in is still found:
    // "<<b>" gives a literal "<" and then bold.
    pending += text[at++];
  }
  // Emits the text after the last tag; tags left open simply last to the end.
  flush();
  return runs;
}

}  // namespace ember
