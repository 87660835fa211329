/*
 * Measures and wraps UTF-8 text with one font file, opened once per whole pixel size. The
 * constructor reads the file into memory, and Fonts::At opens a size from those bytes on first use
 * and keeps it for later calls. Width is the base of Wrap, which tries each word against the width
 * limit and splits a word that does not fit alone. MissingGlyphs walks the text by code point and
 * asks the font for glyphs.
 */
#include "platform/Typeface.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/PlatformError.h"
#include "platform/internal/Fonts.h"

namespace ember::platform {
namespace {

int Pixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Reads the length from the lead byte's high bits: 0xED shifted right by 4 is 0xE, so three bytes.
std::size_t CodepointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts alone, so that broken text still wraps
}

}  // namespace

TTF_Font* Typeface::Fonts::At(int pixels) {
  if (auto found = bySize.find(pixels); found != bySize.end()) return found->second;
  TTF_Font* font = nullptr;
  if (!bytes.empty())
    font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixels);
  if (!font) Log::Error("cannot open the font {} at {} px: {}", file.string(), pixels, TTF_GetError());
  // A failed open is stored as null too, so it is logged once per size and not tried again.
  bySize.emplace(pixels, font);
  return font;
}

// Open fonts still read from `bytes`, and they must be closed before the library shuts down; the
// members outlive this body.
Typeface::Fonts::~Fonts() {
  for (auto& [size, font] : bySize) {
    if (font) TTF_CloseFont(font);
  }
  TTF_Quit();
}

Typeface::Typeface(std::filesystem::path file) : fonts_(std::make_unique<Fonts>()) {
  if (TTF_Init() != 0) throw PlatformError(fmt::format("cannot start the font renderer: {}", TTF_GetError()));
  fonts_->file = std::move(file);
  std::ifstream in(fonts_->file, std::ios::binary);
  fonts_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!fonts_->At(Pixels(40))) throw PlatformError(fmt::format("cannot open the font {}", fonts_->file.string()));
}

Typeface::~Typeface() = default;

float Typeface::Width(std::string_view text, float size) {
  TTF_Font* font = fonts_->At(Pixels(size));
  if (!font || text.empty()) return 0;
  int width = 0, height = 0;
  // The view may not end in a null, which the C call needs.
  std::string line(text);
  if (TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) return 0;
  // Measured at whole pixel sizes; scale to the size asked so that layout follows the size smoothly.
  return static_cast<float>(width) * size / static_cast<float>(Pixels(size));
}

float Typeface::LineHeight(float size) {
  TTF_Font* font = fonts_->At(Pixels(size));
  if (!font) return size;
  return static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(Pixels(size));
}

std::vector<std::string> Typeface::Wrap(std::string_view text, float size, float maxWidth) {
  std::vector<std::string> lines;
  std::string line;
  auto placeWord = [&](std::string_view word) {
    std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    if (Width(joined, size) <= maxWidth) {
      line = std::move(joined);
      return;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    // A word too wide for a line of its own is broken between characters, at least one a line.
    while (Width(word, size) > maxWidth) {
      std::size_t fits = CodepointLength(static_cast<unsigned char>(word[0]));
      while (fits < word.size()) {
        std::size_t next = fits + CodepointLength(static_cast<unsigned char>(word[fits]));
        if (Width(word.substr(0, next), size) > maxWidth) break;
        fits = next;
      }
      lines.emplace_back(word.substr(0, fits));
      // A character cut short at the end can make `fits` pass the word's end, as a lone 0xED
      // counts three; the cap keeps the removal in range.
      word.remove_prefix(std::min(fits, word.size()));
    }
    // The rest stays open, so the next word may join it.
    line = std::string(word);
  };
  while (true) {
    auto end = text.find('\n');
    std::string_view paragraph = text.substr(0, end);
    while (!paragraph.empty()) {
      auto space = paragraph.find(' ');
      std::string_view word = paragraph.substr(0, space);
      if (!word.empty()) placeWord(word);
      paragraph.remove_prefix(space == std::string_view::npos ? paragraph.size() : space + 1);
    }
    // Pushed even when empty, so blank lines survive: `a`, a line break and nothing more gives `a`
    // and an empty line.
    lines.push_back(std::move(line));
    line.clear();
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::u32string Typeface::MissingGlyphs(std::string_view text) {
  std::u32string missing;
  TTF_Font* font = fonts_->At(Pixels(40));
  auto note = [&](char32_t code) {
    if (missing.find(code) == std::u32string::npos) missing.push_back(code);
  };
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = CodepointLength(lead);
    if ((length == 1 && lead >= 0x80) || at + length > text.size()) {
      note(0xFFFD);  // broken UTF-8 shows as no character at all
      ++at;
      continue;
    }
    // The mask keeps the lead's payload bits, and each later byte adds six: 0xED 0x95 0x9C goes
    // 0xD, 0x355, 0xD55C.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += length;
    if (code == '\n' || code == '\t' || code == '\r') continue;
    if (!font || TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) == 0) note(code);
  }
  return missing;
}

}  // namespace ember::platform
