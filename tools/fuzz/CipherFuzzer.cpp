// The cipher reads what comes from the other side of the connection: Base64, UTF-16 and cipher texts of any
// shape. Each reader gives nothing (or the empty text) for what it cannot read, and what it reads goes back
// to the same text.

#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "cipher/Base64.h"
#include "cipher/PassPhraseCipher.h"
#include "cipher/Utf16.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ember::cipher;
  ember::fuzz::FuzzInput input(data, size);
  const std::string_view phrase = input.Line();
  const std::string_view text = input.Rest();

  if (const auto bytes = DecodeBase64(text)) Require(EncodeBase64(*bytes) == text, "Base64 did not read back");
  if (const auto wide = Utf8ToUtf16Le(text)) {
    Require(wide->size() == 2 * Utf16Length(text), "UTF-16 length differs from the count");
    Require(Utf16LeToUtf8(*wide) == std::string(text), "UTF-16 did not read back");
  }
  const std::vector<std::uint8_t> raw(text.begin(), text.end());
  if (const auto narrow = Utf16LeToUtf8(raw)) Require(Utf8ToUtf16Le(*narrow) == raw, "UTF-8 did not read back");

  if (phrase.empty() || text.empty()) return 0;
  const std::string plain = DecryptString(text, phrase);
  if (Utf8ToUtf16Le(text)) {
    const std::string sealed = EncryptString(text, phrase);
    Require(DecryptString(sealed, phrase) == text, "a cipher text did not open");
  }
  (void)plain;
  return 0;
}
