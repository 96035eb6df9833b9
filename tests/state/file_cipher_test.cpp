#include <gtest/gtest.h>

#include "state/file_cipher.h"

namespace km {
namespace {

Encryption Default() { return Encryption(cipher_defaults::kFileKeyText, cipher_defaults::kFileSaltHex); }

// Expected texts made with python's hashlib.pbkdf2_hmac and `openssl enc -aes-256-cbc` over UTF-16LE.
TEST(FileCipher, MatchesTheReferenceAndReadsItBack) {
  const Encryption cipher = Default();
  const struct {
    const char* plain;
    const char* encrypted;
  } cases[] = {
      {"", "2ZolLLDXoIU9sV80QW6KOA=="},                              // one block of padding
      {"Hello", "l4e3mCfiY5X9m5OMXjHGhg=="},                         // 10 bytes, one block
      {"8 units!", "vWXxZe7iFzdYFjTt1SsSkZBwZtiDZuPATxCoDfJZgbI="},  // 16 bytes, a whole extra block
      {"Kapit\u00e4n \u2693 \U0001F6A2",
       "xKsmLxM4TM8HKLezAMzw4qamc9/lmvZKQjP6UzKYtmw="},  // outside ASCII and the basic plane
      {"{\"a\":1}", "nubv0mbdy02OzCLj5omG5A=="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cipher.Encrypt(c.plain), c.encrypted) << c.plain;
    EXPECT_EQ(cipher.Decrypt(c.encrypted), c.plain) << c.plain;
  }
  EXPECT_EQ(cipher.EncryptionKey(), "K7QZ2MXR9TBW4HNV1PFJ8LCY0GSD6E3UA5IO");
}

TEST(FileCipher, BlanksStandForPlusSigns) {
  const Encryption cipher = Default();
  ASSERT_EQ(cipher.Encrypt("Deck 2"), "Z78g+CdbzGzhLabb2ZTFHA==");
  EXPECT_EQ(cipher.Decrypt("Z78g CdbzGzhLabb2ZTFHA=="), "Deck 2");
}

TEST(FileCipher, AnotherKeyOrDamagedTextIsAnError) {
  const Encryption cipher = Default();
  const Encryption other("another key text", cipher_defaults::kFileSaltHex);
  EXPECT_EQ(other.Encrypt("Hello"), "XuIjJvKHCM/4mC3GQpw2vQ==");
  EXPECT_NE(Encryption(cipher_defaults::kFileKeyText, "00").Encrypt("Hello"), cipher.Encrypt("Hello"));
  EXPECT_THROW(cipher.Decrypt("XuIjJvKHCM/4mC3GQpw2vQ=="), CipherError);  // its padding does not check out
  for (const char* bad : {"not base64!", "l4e3mCfiY5X9m5OM", "l4e3mCfiY5X9m5OMXjHGhg"})
    EXPECT_THROW(cipher.Decrypt(bad), CipherError) << bad;
  EXPECT_THROW(Encryption("k", "5g"), std::invalid_argument);
  EXPECT_THROW(Encryption("k", "547"), std::invalid_argument);
}

}  // namespace
}  // namespace km
