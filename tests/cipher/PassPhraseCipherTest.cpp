#include "cipher/PassPhraseCipher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cipher/Base64.h"
#include "cipher/PlainKeyCipher.h"

namespace ember::cipher {
namespace {

TEST(PassPhraseCipher, RoundTripsAnyText) {
  for (const std::string& text :
       std::vector<std::string>{"a", "0123456789abcdef", "보안 코드 🔑", "exactly sixteen!", std::string(300, 'x')}) {
    const std::string sealed = EncryptString(text, "TRM4XQ7K");
    ASSERT_FALSE(sealed.empty()) << text;
    EXPECT_TRUE(DecodeBase64(sealed).has_value());
    EXPECT_EQ(DecryptString(sealed, "TRM4XQ7K"), text);
  }
}

TEST(PassPhraseCipher, IsDeterministicAndDependsOnThePhrase) {
  EXPECT_EQ(EncryptString("code", "TRM4XQ7K"), EncryptString("code", "TRM4XQ7K"));
  EXPECT_NE(EncryptString("code", "TRM4XQ7K"), EncryptString("code", "JEV58NU6"));
  // A wrong phrase fails the padding check or gives other text, never an error.
  EXPECT_NE(DecryptString(EncryptString("code", "TRM4XQ7K"), "JEV58NU6"), "code");
}

TEST(PassPhraseCipher, KnownKeyAndCipherText) {
  // Pinned so that a change to the key derivation or text encoding cannot pass unnoticed:
  // both ends of the login must produce these exact bytes.
  const auto key = DeriveKey("TRM4XQ7K");
  std::string hex;
  for (const auto byte : key) hex += fmt::format("{:02x}", byte);
  EXPECT_EQ(hex, "a9aaca3fcb9e030a76b26d06f4fc1f4373550f7c462ec87da29fe895cd45f522");
  EXPECT_EQ(EncryptString("A", "TRM4XQ7K"), "7gaumNB4fh89PUQMo0CbQQ==");
}

TEST(PassPhraseCipher, BadInputGivesEmptyTextOrArgumentError) {
  EXPECT_EQ(DecryptString("not base64!", "TRM4XQ7K"), "");
  EXPECT_EQ(DecryptString("AAAA", "TRM4XQ7K"), "");  // not a whole block
  EXPECT_THROW(EncryptString("", "TRM4XQ7K"), std::invalid_argument);
  EXPECT_THROW(EncryptString("code", ""), std::invalid_argument);
  EXPECT_THROW(DecryptString("", "TRM4XQ7K"), std::invalid_argument);
  EXPECT_EQ(EncryptString("\xff\xfe", "TRM4XQ7K"), "");  // not UTF-8
}

TEST(PlainKeyCipher, RoundTripsWithA32ByteKeyOnly) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(DecryptWithKey(EncryptWithKey("보안 text", key), key), "보안 text");
  EXPECT_EQ(EncryptWithKey("text", "short"), "");
  EXPECT_THROW(EncryptWithKey("text", ""), std::invalid_argument);
}

TEST(Base64, RejectsLooseText) {
  EXPECT_EQ(DecodeBase64("QQ==").value(), std::vector<std::uint8_t>{'A'});
  EXPECT_EQ(DecodeBase64("QUI=").value(), (std::vector<std::uint8_t>{'A', 'B'}));
  // "QR==" and "QUJ=" would read as "A" and "AB" too, with leftover bits set.
  for (const char* bad : {"", "QQ", "Q===", "QQ=A", "Q Q=", "QQ==QQ==", "QR==", "QUJ="}) {
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
  }
}

}  // namespace
}  // namespace ember::cipher
