/*
 * Converts between UTF-8 and little-endian UTF-16 and counts UTF-16 units. The conversions are
 * strict and give nothing at the first malformed sequence, while the count accepts any input.
 * NextCodePoint does the UTF-8 reading for both and advances the position only on success, a rule
 * that the count relies on.
 */
#include "cipher/Utf16.h"

namespace ember::cipher {
namespace {

// Decodes one code point at `at`, advancing it; nothing for malformed, overlong or surrogate sequences.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t point = 0;
  // The high bits of the lead byte tell how many bytes follow, and the mask keeps its payload:
  // 0xE2 means two more bytes and a payload of 2.
  if (lead < 0x80) {
    point = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    point = lead & 0x07;
  } else {
    // Stray continuation bytes and leads from 0xF8 up end here.
    return std::nullopt;
  }
  // The last byte of the sequence must lie inside the text; this also keeps the loop below in
  // range.
  if (at + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each following byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    point = (point << 6) | (next & 0x3F);
  }
  // Indexed by the number of following bytes: the smallest value that needs that length. C0 80
  // decodes to 0, below 0x80, and is refused as overlong.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
  at += static_cast<std::size_t>(extra) + 1;
  return point;
}

// Writes the low byte first. The unit must be below 0x10000, as higher bits would be lost.
void AppendUnit(std::vector<std::uint8_t>& out, char32_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Does no checking, so callers must pass a valid code point that is not a surrogate.
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Utf8ToUtf16Le(std::string_view text) {
  std::vector<std::uint8_t> out;
  // Enough for any input: one UTF-8 byte yields at most two bytes of output.
  out.reserve(text.size() * 2);
  for (std::size_t at = 0; at < text.size();) {
    const auto point = NextCodePoint(text, at);
    if (!point) return std::nullopt;
    if (*point < 0x10000) {
      AppendUnit(out, *point);
    } else {
      // Points above 0xFFFF become a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits give
      // D83D and lower ten DE00.
      const char32_t offset = *point - 0x10000;
      AppendUnit(out, 0xD800 + (offset >> 10));
      AppendUnit(out, 0xDC00 + (offset & 0x3FF));
    }
  }
  return out;
}

std::optional<std::string> Utf16LeToUtf8(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size());
  // The index counts 16-bit units, not bytes.
  const auto unit = [&](std::size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
  const std::size_t count = bytes.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t first = unit(i);
    if (first >= 0xD800 && first <= 0xDBFF) {
      if (i + 1 >= count) return std::nullopt;
      const char32_t second = unit(i + 1);
      if (second < 0xDC00 || second > 0xDFFF) return std::nullopt;
      // Reverses the split: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
      // Steps over the low half, which would otherwise be refused next as unpaired.
      ++i;
    } else if (first >= 0xDC00 && first <= 0xDFFF) {
      return std::nullopt;
    } else {
      AppendUtf8(out, first);
    }
  }
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto point = NextCodePoint(text, at);
    if (!point) {
      // NextCodePoint left the position alone, so without this step the loop would never end. Each
      // bad byte counts as one unit: a cut-off E2 82 counts as 2.
      ++at;
      ++units;
      continue;
    }
    units += *point < 0x10000 ? 1 : 2;
  }
  return units;
}

}  // namespace ember::cipher
