/*
 * Runs one AES-256 pass through OpenSSL's init, update and final calls, in that order, on a
 * context that is freed on each way out. A failing step gives nothing, so partial output never
 * reaches the caller.
 */
#include "cipher/Aes256.h"

#include <openssl/evp.h>

#include <memory>

namespace ember::cipher {

std::optional<std::vector<std::uint8_t>> RunAes256(AesMode mode, AesDirection direction,
                                                   std::span<const std::uint8_t, 32> key,
                                                   std::span<const std::uint8_t, 16> iv,
                                                   std::span<const std::uint8_t> input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  if (!context) return std::nullopt;
  const EVP_CIPHER* cipher = mode == AesMode::Ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
  const int encrypt = direction == AesDirection::Encrypt ? 1 : 0;
  if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), mode == AesMode::Cbc ? iv.data() : nullptr,
                        encrypt) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so a 16-byte input encrypts to 32; one spare block is enough.
  std::vector<std::uint8_t> output(input.size() + 16);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int tail = 0;
  // When decrypting, this checks the padding. A wrong key usually fails here, but can pass by
  // chance and yield garbage.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1) return std::nullopt;
  // Encrypting 5 bytes writes 0 in the update and 16 here; only the sum is the true length.
  output.resize(static_cast<std::size_t>(written + tail));
  return output;
}

}  // namespace ember::cipher
