#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The login reply's secure code, deciphered with the first pass phrase and enciphered again with the second.
/// The empty text when the code is empty or does not decipher: the login goes on without it.
std::string RecipherSecureCode(std::string_view code, std::string_view decryptPhrase, std::string_view encryptPhrase);

}  // namespace ember
