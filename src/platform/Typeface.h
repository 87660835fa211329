#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember::platform {

/// The game's font, for measuring and wrapping text in reference units. It needs no display, so
/// layout works the same in tests and the playtest tool as on screen. Text is UTF-8, Korean included.
class Typeface {
public:
  static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";

  /// Throws PlatformError when the font cannot be opened.
  explicit Typeface(std::filesystem::path file = kDefaultFile);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  /// The width of one line of text at a font size.
  float Width(std::string_view text, float size);
  /// The distance from one line's top to the next one's.
  float LineHeight(float size);
  /// Breaks text into lines no wider than `maxWidth`: at spaces where it can, inside a word where a
  /// word alone is too wide, and at every line break in the text.
  std::vector<std::string> Wrap(std::string_view text, float size, float maxWidth);
  /// The characters of a UTF-8 text that the font has no glyph for, each once, in the order met; line
  /// breaks and tabs need none. A byte that does not start a character counts as U+FFFD.
  std::u32string MissingGlyphs(std::string_view text);

  struct Fonts;
  /// The open fonts by pixel size, for the renderer.
  Fonts& Open() { return *fonts_; }

private:
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace ember::platform
