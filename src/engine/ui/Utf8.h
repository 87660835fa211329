#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ember::utf8 {

/// Text editing works on whole characters: these step over UTF-8 sequences, never into them.

/// The byte length of the character that starts with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead);
/// The start of the character before byte `at` (0 at the start).
size_t Previous(std::string_view text, size_t at);
/// The start of the character after the one at byte `at` (the size at the end).
size_t Next(std::string_view text, size_t at);
/// The number of characters.
size_t Count(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, size_t count);
/// The text with broken sequences dropped, so that pasted bytes cannot corrupt a field.
std::string Sanitized(std::string_view text);

}  // namespace ember::utf8
