/*
 * Deciphers the code and enciphers it again under the other phrase; an empty plaintext or an
 * invalid_argument from either step yields an empty string.
 */
#include "net/SecureCode.h"

#include <stdexcept>

#include "cipher/PassPhraseCipher.h"

namespace ember {

std::string RecipherSecureCode(std::string_view code, std::string_view decryptPhrase, std::string_view encryptPhrase) {
  try {
    const std::string plain = cipher::DecryptString(code, decryptPhrase);
    if (plain.empty()) return {};
    return cipher::EncryptString(plain, encryptPhrase);
  } catch (const std::invalid_argument&) {
    return {};
  }
}

}  // namespace ember
