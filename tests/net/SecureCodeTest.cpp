/*
 * Checks that RecipherSecureCode opens a code with the first phrase and enciphers the same text
 * with the second.
 */
#include "net/SecureCode.h"

#include "cipher/PassPhraseCipher.h"

namespace ember {
namespace {

TEST(SecureCode, IsEncipheredAgainWithTheSecondPhrase) {
  const std::string code = cipher::EncryptString("보안 code 42", "TRM4XQ7K");
  const std::string again = RecipherSecureCode(code, "TRM4XQ7K", "JEV58NU6");
  EXPECT_EQ(cipher::DecryptString(again, "JEV58NU6"), "보안 code 42");
  // Input that cannot be deciphered gives an empty string, not an exception.
  for (const char* broken : {"", "not base64!", "AAAA"}) {
    SCOPED_TRACE(broken);
    EXPECT_EQ(RecipherSecureCode(broken, "TRM4XQ7K", "JEV58NU6"), "");
  }
  EXPECT_EQ(RecipherSecureCode(code, "WRONG123", "JEV58NU6"), "");
  EXPECT_EQ(RecipherSecureCode(code, "", ""), "");
}

}  // namespace
}  // namespace ember
