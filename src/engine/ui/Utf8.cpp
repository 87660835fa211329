/*
 * Steps through UTF-8 text by reading lead bytes forwards and skipping continuation bytes
 * backwards. Count and Prefix walk with Next, which relies on SequenceLength being at least 1 to
 * move on. Only Sanitized checks the bytes inside a sequence.
 */
#include "engine/ui/Utf8.h"

namespace ember::utf8 {
namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// With the two bytes C3 A9, at = 2 looks at A9, a continuation byte, and backs up to 0.
size_t Previous(std::string_view text, size_t at) {
  if (at == 0) return 0;
  if (at > text.size()) at = text.size();
  size_t start = at - 1;
  while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
  return start;
}

size_t Next(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  size_t next = at + SequenceLength(static_cast<unsigned char>(text[at]));
  // A sequence cut short by the end of the text would otherwise step past it.
  return next > text.size() ? text.size() : next;
}

size_t Count(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at = Next(text, at)) ++count;
  return count;
}

// The result views the caller's bytes, so they must outlive it.
std::string_view Prefix(std::string_view text, size_t count) {
  size_t at = 0;
  for (size_t i = 0; i < count && at < text.size(); ++i) at = Next(text, at);
  return text.substr(0, at);
}

std::string Sanitized(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = SequenceLength(lead);
    // Length 1 also stands for a stray byte, so only an ASCII lead may pass with it.
    bool whole = (lead < 0x80 || length > 1) && at + length <= text.size();
    for (size_t i = 1; whole && i < length; ++i) whole = IsContinuation(static_cast<unsigned char>(text[at + i]));
    if (whole) clean.append(text.substr(at, length));
    // A broken sequence loses one byte at a time: in C3 41 the C3 goes and the 41 is read afresh
    // and kept.
    at += whole ? length : 1;
  }
  return clean;
}

}  // namespace ember::utf8
