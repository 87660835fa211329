#pragma once

#include <string>
#include <string_view>

namespace ember::cipher {

/// A second cipher beside the pass-phrase one: AES-256 in CBC mode with an all-zero initialisation vector and
/// PKCS #7 padding, keyed directly by a 32-byte UTF-8 key, over UTF-8 texts, with Base64 cipher texts.
/// Argument checks and failures as for EncryptString and DecryptString; a key of another length fails.
std::string EncryptWithKey(std::string_view plainText, std::string_view key);
std::string DecryptWithKey(std::string_view cipherText, std::string_view key);

}  // namespace ember::cipher
