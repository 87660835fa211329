#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiLayout.h"

namespace ember {

/// Text in a rectangle: wrapped at its width, aligned, optionally outlined, and shrunk to fit when asked.
/// Game texts may carry colour and bold markup; what a player typed is shown as typed (SetTypedText),
/// so a name such as "<b>" stays a name. With fitHeight the rectangle grows to the text, for chat lines
/// and descriptions in lists.
class Label : public Graphic, public UiSizer {
public:
  enum class Align { Start, Center, End };

  std::string text;
  float fontSize = 40;
  Align horizontal = Align::Center;
  Align vertical = Align::Center;
  bool wrap = true;
  bool markup = true;
  float outline = 0;
  platform::Color outlineColor{0.133f, 0.102f, 0.2f, 1};
  /// Shrinks the font down to this size until the text fits its rectangle; 0 keeps the size.
  float minFontSize = 0;
  bool fitHeight = false;
  float lineSpacing = 1;

  // Words do not catch pointers unless asked: a title stretched over a row must not cover its buttons.
  Label() { raycastTarget = false; }
  explicit Label(std::string initial) : text(std::move(initial)) { raycastTarget = false; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }

  /// A game text, markup allowed.
  void SetText(std::string value);
  /// Text that a player wrote (a name, a chat line): never read as markup.
  void SetTypedText(std::string value);
  /// The text without markup, as a player reads it.
  std::string VisibleText() const;

  struct Line {
    std::vector<TextRun> runs;
    float width = 0;
  };
  /// The lines as drawn at the current size, and the font size after shrinking.
  const std::vector<Line>& Lines();
  float UsedFontSize();
  /// The height the text takes at the rectangle's width.
  float PreferredHeight();
  /// The width of the longest line, unwrapped.
  float PreferredWidth();

  void Draw(UiPainter& painter, const UiFrame& frame) override;
  void FitSize() override;

private:
  void Refresh();
  std::vector<TextRun> Runs() const;

  // What the lines were made from, to make them again only on a change.
  struct Key {
    std::string text;
    bool markup = true;
    float fontSize = 0, minFontSize = 0, width = 0, height = 0;
    bool wrap = true;
    float lineSpacing = 1;
    bool operator==(const Key&) const = default;
  };
  Key made_;
  bool valid_ = false;
  std::vector<Line> lines_;
  float usedSize_ = 0;
};

}  // namespace ember
