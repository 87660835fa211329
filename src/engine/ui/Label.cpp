/*
 * Turns styled text into wrapped, aligned lines and draws them. The text, read as markup or plain,
 * becomes runs; the runs are cut into words, gaps and breaks, and a Wrapper packs these greedily
 * into lines, adding up their widths. Refresh stores the result with a key of its inputs, so the
 * getters and Draw can ask for it freely and pay for wrapping only after a change. PreferredWidth
 * does its own wrapping and leaves the stored lines alone.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/UiFont.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Utf8.h"
#include "platform/Typeface.h"

namespace ember {
namespace {

// A word or a gap in one style, the unit of wrapping.
struct Piece {
  std::string text;
  size_t run;
  enum class Kind { Word, Space, Break } kind;
};

// A piece never spans two runs, so a word that changes style midway becomes two Word pieces and
// may wrap between them. Only ' ' and '\n' separate; a tab counts as part of a word.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    for (size_t at = 0; at < text.size();) {
      if (text[at] == '\n') {
        pieces.push_back({"\n", r, Piece::Kind::Break});
        ++at;
        continue;
      }
      const bool space = text[at] == ' ';
      size_t end = at;
      while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
      pieces.push_back({text.substr(at, end - at), r, space ? Piece::Kind::Space : Piece::Kind::Word});
      at = end;
    }
  }
  return pieces;
}

class Wrapper {
public:
  // Without wrapping the limit is too large to reach, so only '\n' ends a line. The runs are held
  // by reference and must outlive the wrapper.
  Wrapper(const std::vector<TextRun>& runs, float size, float maxWidth, bool wrap)
      : runs_(runs), size_(size), maxWidth_(wrap ? maxWidth : 1e9f), font_(UiFont::Get()) {}

  std::vector<Label::Line> Wrap() {
    // Appending and measuring use lines_.back(), so a line must be open before the first piece.
    lines_.emplace_back();
    for (const Piece& piece : Split(runs_)) {
      if (piece.kind == Piece::Kind::Break) {
        EndLine();
        continue;
      }
      const float width = font_.Width(piece.text, size_);
      if (piece.kind == Piece::Kind::Space) {
        if (!lines_.back().runs.empty()) Append(piece, width);  // no spaces at the start of a wrapped line
        continue;
      }
      if (lines_.back().width + width > maxWidth_ && !lines_.back().runs.empty()) EndLine();
      if (width > maxWidth_) {
        PlaceBroken(piece);
      } else {
        Append(piece, width);
      }
    }
    // Closing the last line trims it but also opens another, which is dropped. Empty text
    // therefore still gives one empty line.
    EndLine();
    lines_.pop_back();
    return std::move(lines_);
  }

private:
  void Append(const Piece& piece, float width) {
    Label::Line& line = lines_.back();
    // Neighbours of one style join into one run, so Draw handles a whole phrase as a single
    // string.
    if (!line.runs.empty() && line.runs.back().color == runs_[piece.run].color &&
        line.runs.back().bold == runs_[piece.run].bold) {
      line.runs.back().text += piece.text;
    } else {
      line.runs.push_back({piece.text, runs_[piece.run].color, runs_[piece.run].bold});
    }
    line.width += width;
  }
  // A word wider than a line: broken between characters, at least one on each line.
  void PlaceBroken(const Piece& piece) {
    std::string_view rest = piece.text;
    while (!rest.empty()) {
      // The first character is taken unmeasured, so the loop advances even when the limit is
      // narrower than a glyph. With a limit of 50 and characters 20 wide, "abcde" becomes "ab",
      // "cd", "e".
      size_t fits = utf8::Next(rest, 0);
      while (fits < rest.size()) {
        const size_t next = utf8::Next(rest, fits);
        if (lines_.back().width + font_.Width(rest.substr(0, next), size_) > maxWidth_) break;
        fits = next;
      }
      Piece part{std::string(rest.substr(0, fits)), piece.run, Piece::Kind::Word};
      Append(part, font_.Width(part.text, size_));
      rest.remove_prefix(fits);
      // The last part leaves its line open, so the next word can share it.
      if (!rest.empty()) EndLine();
    }
  }
  void EndLine() {
    Label::Line& line = lines_.back();
    // Trailing spaces take no room when aligning.
    if (!line.runs.empty()) {
      std::string& last = line.runs.back().text;
      const size_t kept = last.find_last_not_of(' ');
      if (kept != std::string::npos && kept + 1 < last.size()) {
        line.width -= font_.Width(last.substr(kept + 1), size_);
        last.erase(kept + 1);
      }
    }
    // Adding a line may reallocate the vector, so the references taken above must not be used
    // after this.
    lines_.emplace_back();
  }

  const std::vector<TextRun>& runs_;
  float size_;
  float maxWidth_;
  platform::Typeface& font_;
  std::vector<Label::Line> lines_;
};

// Free space may be negative: centring text 140 high in a box of 100 gives -20, which spreads the
// overflow over both sides.
float Offset(Label::Align align, float free) {
  switch (align) {
    case Label::Align::Start: return 0;
    case Label::Align::Center: return free * 0.5f;
    case Label::Align::End: return free;
  }
  return 0;
}

}  // namespace

void Label::SetText(std::string value) {
  text = std::move(value);
  markup = true;
}

void Label::SetTypedText(std::string value) {
  text = std::move(value);
  markup = false;
}

std::vector<TextRun> Label::Runs() const { return markup ? TextMarkup::Parse(text) : TextMarkup::Plain(text); }

std::string Label::VisibleText() const {
  std::string visible;
  for (const TextRun& run : Runs()) visible += run.text;
  return visible;
}

// Colour, outline and alignment are read in Draw and stay out of the key. A new field that affects
// line breaks or the font size has to join it, or old lines would be kept.
void Label::Refresh() {
  const glm::vec2 size = Rect().Size();
  // A label that grows to its text wraps the same at any height.
  Key key{text, markup, fontSize, minFontSize, size.x, fitHeight ? 0 : size.y, wrap, lineSpacing};
  if (valid_ && key == made_) return;
  made_ = key;
  valid_ = true;
  const auto runs = Runs();
  platform::Typeface& font = UiFont::Get();
  usedSize_ = fontSize;
  lines_ = Wrapper(runs, usedSize_, size.x, wrap).Wrap();
  if (minFontSize <= 0 || fitHeight) return;
  // Shrink a step at a time until every line fits the width and all of them the height.
  auto fits = [&] {
    const float height = float(lines_.size()) * font.LineHeight(usedSize_) * lineSpacing;
    return height <= size.y + 0.5f &&
           std::all_of(lines_.begin(), lines_.end(), [&](const Line& line) { return line.width <= size.x + 0.5f; });
  };
  // With size 40 and minimum 35 the tries are 38, 36 and 35. At the minimum it stops, even if the
  // text still overflows.
  while (!fits() && usedSize_ > minFontSize) {
    usedSize_ = std::max(minFontSize, usedSize_ - 2);
    lines_ = Wrapper(runs, usedSize_, size.x, wrap).Wrap();
  }
}

const std::vector<Label::Line>& Label::Lines() {
  Refresh();
  return lines_;
}

float Label::UsedFontSize() {
  Refresh();
  return usedSize_;
}

// Empty text still counts as one line.
float Label::PreferredHeight() {
  Refresh();
  return float(lines_.size()) * UiFont::Get().LineHeight(usedSize_) * lineSpacing;
}

// Measured at the full fontSize, before any shrinking.
float Label::PreferredWidth() {
  float widest = 0;
  for (const Line& line : Wrapper(Runs(), fontSize, 0, false).Wrap()) widest = std::max(widest, line.width);
  return widest;
}

void Label::FitSize() {
  // The height is not part of the key of a fitHeight label, so setting it does not cause another
  // wrap.
  if (fitHeight) Rect().SetHeight(PreferredHeight());
}

void Label::Draw(UiPainter& painter, const UiFrame& frame) {
  if (text.empty() || color.a <= 0) return;
  Refresh();
  platform::Typeface& font = UiFont::Get();
  const float lineHeight = font.LineHeight(usedSize_) * lineSpacing;
  const float total = float(lines_.size()) * lineHeight;
  const platform::Rect& box = frame.rect;
  float y = box.y + Offset(vertical, box.height - total);
  for (const Line& line : lines_) {
    float x = box.x + Offset(horizontal, box.width - line.width);
    for (const TextRun& run : line.runs) {
      platform::TextStyle style;
      style.size = usedSize_ * frame.scale.y;
      style.color = run.color.value_or(color);
      style.color.a *= color.a;
      style.outline = outline * frame.scale.y;
      style.outlineColor = outlineColor;
      // The pen advances in unscaled units and ToScreen applies the scale, so only the style's
      // sizes are scaled by hand.
      const float measured = font.Width(run.text, usedSize_);
      style.width = measured * frame.scale.x;
      if (run.bold) {
        // The game's font is bold already; bolder is a thin rim of the text's own colour.
        style.outline = std::max(style.outline, 1.5f * frame.scale.y);
        // An outline set on the label keeps its own colour and is only made thicker.
        if (outline <= 0) style.outlineColor = style.color;
      }
      painter.Graphics().DrawText(run.text, style, frame.ToScreen({x, y}));
      x += measured;
    }
    y += lineHeight;
  }
}

}  // namespace ember
